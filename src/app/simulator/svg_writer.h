#pragma once
// A small SVG writer: the few shapes a chart needs, written as a standalone document that any
// browser or image viewer opens.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace app::simulator {

using SvgPoints = std::vector<std::pair<double, double>>;

class SvgWriter {
  public:
    SvgWriter(int width, int height);

    void Rect(double x, double y, double width, double height, std::string_view fill, double opacity = 1);
    void Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width = 1,
              std::string_view dash = {});
    // `name` becomes the line's id and its tooltip.
    void Polyline(const SvgPoints& points, std::string_view stroke, double width, std::string_view name);
    void Polygon(const SvgPoints& points, std::string_view fill, double opacity);
    // `anchor`: start, middle or end; `rotate`: degrees about the text's point.
    void Text(double x, double y, std::string_view text, double size, std::string_view anchor = "start",
              std::string_view fill = "#222", double rotate = 0);

    // The whole document.
    std::string Document(std::string_view title) const;

  private:
    int width_;
    int height_;
    std::string body_;
};

// Text with &, <, > and quotes written as XML entities.
std::string XmlEscape(std::string_view text);

}  // namespace app::simulator
