/*
 * Builds an SVG picture as text. Each shape method appends its element to one shared body, and
 * Document wraps that body in the header, title and white background. The order of calls is
 * therefore the order of painting, with later shapes on top of earlier ones. Document leaves the
 * body as it is, so more shapes can follow and it can be called again.
 */
#include "app/simulator/svg_writer.h"

#include <cstdio>
#include <initializer_list>

namespace app::simulator {
namespace {

std::string Number(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

// The points (1, 2) and (3.5, 4) become "1.0,2.0 3.5,4.0".
std::string Points(const SvgPoints& points) {
    std::string text;
    for (const auto& [x, y] : points) {
        if (!text.empty()) text += ' ';
        text += Number(x) + "," + Number(y);
    }
    return text;
}

// Writes the pieces one after the other.
void Append(std::string& out, std::initializer_list<std::string_view> pieces) {
    // The pieces are often views of temporary strings, which live only until the calling statement
    // ends, so they must be copied here and not kept.
    for (std::string_view piece : pieces) out.append(piece);
}

}  // namespace

std::string XmlEscape(std::string_view text) {
    std::string escaped;
    // Goes through the source once, so the & of an entity it has written is not escaped again.
    // Text that already holds entities is: "&lt;" becomes "&amp;lt;".
    for (char c : text) {
        switch (c) {
            case '&':
                escaped += "&amp;";
                break;
            case '<':
                escaped += "&lt;";
                break;
            case '>':
                escaped += "&gt;";
                break;
            case '"':
                escaped += "&quot;";
                break;
            case '\'':
                escaped += "&apos;";
                break;
            default:
                escaped += c;
        }
    }
    return escaped;
}

SvgWriter::SvgWriter(int width, int height) : width_(width), height_(height) {}

void SvgWriter::Rect(double x, double y, double width, double height, std::string_view fill, double opacity) {
    Append(body_,
           {"<rect x=\"", Number(x), "\" y=\"", Number(y), "\" width=\"", Number(width), "\" height=\"",
            Number(height), "\" fill=\"", XmlEscape(fill), "\" fill-opacity=\"", Number(opacity), "\"/>\n"});
}

void SvgWriter::Line(double x1, double y1, double x2, double y2, std::string_view stroke, double width,
                     std::string_view dash) {
    Append(body_, {"<line x1=\"", Number(x1), "\" y1=\"", Number(y1), "\" x2=\"", Number(x2), "\" y2=\"",
                   Number(y2), "\" stroke=\"", XmlEscape(stroke), "\" stroke-width=\"", Number(width), "\""});
    if (!dash.empty()) Append(body_, {" stroke-dasharray=\"", XmlEscape(dash), "\""});
    body_ += "/>\n";
}

void SvgWriter::Polyline(const SvgPoints& points, std::string_view stroke, double width,
                         std::string_view name) {
    if (points.empty()) return;
    // The name serves as an id, which must be unique in a document, so each line needs its own.
    // Without fill="none" SVG would fill the area the points enclose.
    Append(body_,
           {"<polyline id=\"", XmlEscape(name), "\" class=\"series\" fill=\"none\" stroke=\"",
            XmlEscape(stroke), "\" stroke-width=\"", Number(width), "\" stroke-linejoin=\"round\" points=\"",
            Points(points), "\"><title>", XmlEscape(name), "</title></polyline>\n"});
}

void SvgWriter::Polygon(const SvgPoints& points, std::string_view fill, double opacity) {
    if (points.empty()) return;
    Append(body_, {"<polygon fill=\"", XmlEscape(fill), "\" fill-opacity=\"", Number(opacity), "\" points=\"",
                   Points(points), "\"/>\n"});
}

void SvgWriter::Text(double x, double y, std::string_view text, double size, std::string_view anchor,
                     std::string_view fill, double rotate) {
    Append(body_, {"<text x=\"", Number(x), "\" y=\"", Number(y), "\" font-size=\"", Number(size),
                   "\" text-anchor=\"", XmlEscape(anchor), "\" fill=\"", XmlEscape(fill), "\""});
    // Naming the text's point as the centre keeps it in place; a bare angle would swing it about
    // the picture's origin.
    if (rotate != 0)
        Append(body_, {" transform=\"rotate(", Number(rotate), " ", Number(x), " ", Number(y), ")\""});
    Append(body_, {">", XmlEscape(text), "</text>\n"});
}

std::string SvgWriter::Document(std::string_view title) const {
    const std::string w = std::to_string(width_);
    const std::string h = std::to_string(height_);
    std::string document;
    // The body goes in unescaped because it is already markup.
    Append(document,
           {"<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"",
            w, "\" height=\"", h, "\" viewBox=\"0 0 ", w, " ", h,
            "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n<title>", XmlEscape(title),
            "</title>\n<rect width=\"100%\" height=\"100%\" fill=\"#ffffff\"/>\n", body_, "</svg>\n"});
    return document;
}

}  // namespace app::simulator
