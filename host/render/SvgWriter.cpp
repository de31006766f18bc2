/*
 * Draws a scene as SVG in the page's own inches. writeSvg first measures the items, because the
 * Writer needs the finished bounds to move each point into the picture and turn the y axis over.
 * The items are then appended in scene order, so later ones paint over earlier ones. Coordinates
 * and sizes go through number(), which keeps the text short and free of a locale's decimal comma.
 */
#include "SvgWriter.h"

#include <pugixml.hpp>

#include <algorithm>
#include <array>
#include <charconv>
#include <limits>
#include <sstream>

namespace dvn::render {
namespace {

// Lengths here are in inches, since the viewBox makes one user unit one inch.
constexpr double kMargin = 0.25;
constexpr double kStrokeWidth = 0.01;
constexpr double kFontSize = 10.0 / 72;  // 10 pt

// Starts inside out, so the first point replaces all four limits. lowest() is needed because min()
// of a double is the smallest positive value.
struct Bounds {
  double left = std::numeric_limits<double>::max();
  double bottom = std::numeric_limits<double>::max();
  double right = std::numeric_limits<double>::lowest();
  double top = std::numeric_limits<double>::lowest();
};

Bounds boundsOf(const Scene& scene) {
  Bounds b;
  for (const Item& item : scene.items) {
    for (const Point& p : item.points) {
      b.left = std::min(b.left, p.x);
      b.right = std::max(b.right, p.x);
      b.bottom = std::min(b.bottom, p.y);
      b.top = std::max(b.top, p.y);
    }
  }
  // Still inside out means no item had a point; the picture is then the margins alone, 0.5 by 0.5.
  if (b.left > b.right) b = {0, 0, 0, 0};
  return {b.left - kMargin, b.bottom - kMargin, b.right + kMargin, b.top + kMargin};
}

// Five decimals at most: a thousandth of an inch stays visible.
std::string number(double value) {
  std::array<char, 64> buffer{};
  auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                              std::chars_format::fixed, 5);
  // Fixed notation with five decimals always holds a point, so stripping zeros stops there: 10
  // goes from 10.00000 to 10, and -0.000001 from -0.00000 through -0 to 0.
  std::string text(buffer.data(), result.ptr);
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string colourText(const Colour& c) {
  std::array<char, 8> buffer{};
  static constexpr char kHex[] = "0123456789abcdef";
  buffer[0] = '#';
  const std::array<std::uint8_t, 3> parts{c.red, c.green, c.blue};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    // The high four bits give the first digit, the low four the second: 255, 128, 0 becomes
    // #ff8000.
    buffer[1 + 2 * i] = kHex[parts[i] >> 4];
    buffer[2 + 2 * i] = kHex[parts[i] & 15];
  }
  return std::string(buffer.data(), 7);
}

class Writer {
 public:
  Writer(pugi::xml_node svg, const Bounds& bounds) : m_svg(svg), m_bounds(bounds) {}

  void write(const Item& item) {
    switch (item.kind) {
      case Item::Kind::Polygon:
        return polygon(item);
      case Item::Kind::Line:
        return line(item);
      case Item::Kind::Text:
        return text(item);
    }
  }

 private:
  std::string x(const Point& p) const { return number(p.x - m_bounds.left); }
  // The page's y grows upward and SVG's downward, so the distance from the top is taken: with the
  // top at 8.25, y 8 becomes 0.25.
  std::string y(const Point& p) const { return number(m_bounds.top - p.y); }

  pugi::xml_node element(const char* name, const Item& item) {
    pugi::xml_node node = m_svg.append_child(name);
    node.append_attribute("data-shape") = item.shapeName.c_str();
    return node;
  }

  void setStroke(pugi::xml_node node, const Item& item) {
    node.append_attribute("stroke") = item.stroke ? "#000000" : "none";
    if (item.stroke) node.append_attribute("stroke-width") = number(kStrokeWidth).c_str();
  }

  void polygon(const Item& item) {
    std::string points;
    for (const Point& p : item.points) points += (points.empty() ? "" : " ") + x(p) + "," + y(p);
    pugi::xml_node node = element("polygon", item);
    node.append_attribute("points") = points.c_str();
    node.append_attribute("fill") = item.fill ? colourText(*item.fill).c_str() : "none";
    setStroke(node, item);
  }

  void line(const Item& item) {
    pugi::xml_node node = element("line", item);
    // Reads the first two points unchecked, so a line item must carry at least two.
    node.append_attribute("x1") = x(item.points[0]).c_str();
    node.append_attribute("y1") = y(item.points[0]).c_str();
    node.append_attribute("x2") = x(item.points[1]).c_str();
    node.append_attribute("y2") = y(item.points[1]).c_str();
    setStroke(node, item);
  }

  void text(const Item& item) {
    const Point& p = item.points[0];
    pugi::xml_node node = element("text", item);
    node.append_attribute("x") = x(p).c_str();
    node.append_attribute("y") = y(p).c_str();
    node.append_attribute("font-family") = "sans-serif";
    node.append_attribute("font-size") = number(kFontSize).c_str();
    node.append_attribute("text-anchor") = "middle";
    node.append_attribute("dominant-baseline") = "central";
    if (item.angle != 0) {
      // SVG turns clockwise for positive degrees, hence the minus; no unit is converted, so the
      // angle must come in degrees. Naming the point turns the text in place, not about the
      // picture's corner.
      const std::string rotate = "rotate(" + number(-item.angle) + " " + x(p) + " " + y(p) + ")";
      node.append_attribute("transform") = rotate.c_str();
    }
    node.text().set(item.text.c_str());
  }

  pugi::xml_node m_svg;
  Bounds m_bounds;
};

}  // namespace

std::string writeSvg(const Scene& scene) {
  const Bounds bounds = boundsOf(scene);
  const double width = bounds.right - bounds.left;
  const double height = bounds.top - bounds.bottom;
  pugi::xml_document doc;
  pugi::xml_node svg = doc.append_child("svg");
  svg.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
  svg.append_attribute("width") = (number(width) + "in").c_str();
  svg.append_attribute("height") = (number(height) + "in").c_str();
  svg.append_attribute("viewBox") = ("0 0 " + number(width) + " " + number(height)).c_str();
  Writer writer(svg, bounds);
  for (const Item& item : scene.items) writer.write(item);
  std::ostringstream out;
  doc.save(out, "  ");
  return out.str();
}

}  // namespace dvn::render
