/*
 * Paints every named sprite first, then measures the rows to size the sheet, and finally draws the
 * pictures onto it. Both passes cut the list into rows in the same way, so the measured heights
 * match the rows drawn.
 */
#include "app/art/contact_sheet.h"

#include <algorithm>

#include "app/art/painter.h"
#include "app/art/sprite_catalogue.h"

namespace app::art {

Image ContactSheet(const std::vector<std::string>& names, int columns) {
    // A column count of zero would keep the measuring loop from ever advancing.
    columns = std::max(1, columns);
    constexpr int kGap = 8;
    std::vector<Image> images;
    images.reserve(names.size());
    for (const std::string& name : names) images.push_back(PaintSprite(name));

    std::vector<int> rowHeights, columnStarts;
    // Starting from one gap and adding one after each picture leaves a border on all sides. Three
    // 10 by 10 pictures in two columns need 8 + 18 + 18 = 44 pixels each way, and an empty list
    // gives an 8 by 8 sheet.
    int sheetWidth = kGap, sheetHeight = kGap;
    for (size_t start = 0; start < images.size(); start += static_cast<size_t>(columns)) {
        int rowWidth = kGap, rowHeight = 0;
        for (size_t i = start; i < std::min(images.size(), start + columns); ++i) {
            rowWidth += images[i].width() + kGap;
            rowHeight = std::max(rowHeight, images[i].height());
        }
        rowHeights.push_back(rowHeight);
        sheetWidth = std::max(sheetWidth, rowWidth);
        sheetHeight += rowHeight + kGap;
    }
    Painter painter(sheetWidth, sheetHeight);
    painter.Clear(Hex(0x5B8A4F));  // grass green, like the play field
    int y = kGap;
    for (size_t row = 0; row < rowHeights.size(); ++row) {
        int x = kGap;
        for (size_t i = row * columns; i < std::min(images.size(), (row + 1) * columns); ++i) {
            const Image& img = images[i];
            // Left half of the cell light, right half dark.
            float w = static_cast<float>(img.width()), h = static_cast<float>(img.height());
            painter.Fill(Path(RoundedRect(static_cast<float>(x), static_cast<float>(y), w / 2, h, 0)),
                         Hex(0xD9DEE6));
            painter.Fill(Path(RoundedRect(static_cast<float>(x) + w / 2, static_cast<float>(y), w / 2, h, 0)),
                         Hex(0x3A4150));
            painter.DrawImage(img, static_cast<float>(x), static_cast<float>(y));
            x += img.width() + kGap;
        }
        y += rowHeights[row] + kGap;
    }
    return painter.ToImage();
}

}  // namespace app::art
