#pragma once
// Every picture of the catalogue laid out on one sheet, for looking the art over in one go.
#include <string>
#include <vector>

#include "app/art/image.h"

namespace app::art {

// The named pictures in rows of `columns` cells, each cell as large as the largest picture of its
// row and on a two-tone ground so both light and dark art show; the cells' order is the names'.
Image ContactSheet(const std::vector<std::string>& names, int columns);

}  // namespace app::art
