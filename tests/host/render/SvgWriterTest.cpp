/*
 * Runs a page through buildScene and writeSvg, then parses the text back with pugixml, so the
 * checks read elements and attributes instead of comparing strings. Shapes are found by their
 * data-shape attribute. The page has y growing upwards and the picture has it growing downwards
 * inside a margin, so the expected coordinates are shifted and flipped.
 */
#include "host/render/SvgWriter.h"

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "FakePage.h"
#include "host/render/SceneBuilder.h"

namespace dvn::render {
namespace {

namespace cell = api::cell;

// The returned node is a handle into doc, so doc must outlive it.
pugi::xml_node parsed(pugi::xml_document& doc, const std::string& svg) {
  const pugi::xml_parse_result result = doc.load_string(svg.c_str());
  EXPECT_TRUE(result) << result.description() << "\n" << svg;
  return doc.child("svg");
}

// Tag and shape must both match, because one shape can give several elements: Sheet.1 has a
// polygon and a text. No match gives a null node, whose attributes read as empty text.
pugi::xml_node elementOf(pugi::xml_node svg, const char* name, const char* shape) {
  return svg.find_child([&](pugi::xml_node n) {
    return std::string(n.name()) == name && std::string(n.attribute("data-shape").value()) == shape;
  });
}

TEST(SvgWriterTest, WritesAWellFormedPicture) {
  testing::FakePage page;
  page.add()->box(1, 1, 1, 1).set(cell::FillForegnd, 2).withText("A & B <c>");
  page.add()->box(1, 3, 1, 1).set(cell::LinePattern, 0);
  auto line = page.add(false, true);
  line->set(cell::BeginX, 0.5).set(cell::BeginY, 0.5).set(cell::EndX, 1.5).set(cell::EndY, 3.5);
  pugi::xml_document doc;
  const pugi::xml_node svg = parsed(doc, writeSvg(buildScene(page)));
  ASSERT_TRUE(svg);
  EXPECT_STREQ(svg.attribute("xmlns").value(), "http://www.w3.org/2000/svg");
  // Bounds 0.5..1.5 by 0.5..3.5 and a quarter-inch margin.
  EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 1.5 3.5");
  EXPECT_STREQ(svg.attribute("width").value(), "1.5in");

  // This box spans y 0.5 to 1.5. The picture's top row is page y 3.5 + 0.25 = 3.75, so the box's
  // bottom lands at 3.75 - 0.5 = 3.25 and its top at 2.25.
  const pugi::xml_node red = elementOf(svg, "polygon", "Sheet.1");
  EXPECT_STREQ(red.attribute("fill").value(), "#ff0000");
  EXPECT_STREQ(red.attribute("stroke").value(), "#000000");
  // y grows downwards in the picture: the page's bottom edge is its lowest row.
  EXPECT_STREQ(red.attribute("points").value(), "0.25,3.25 1.25,3.25 1.25,2.25 0.25,2.25");
  EXPECT_STREQ(elementOf(svg, "text", "Sheet.1").text().get(), "A & B <c>");
  EXPECT_STREQ(elementOf(svg, "polygon", "Sheet.2").attribute("stroke").value(), "none");
  const pugi::xml_node drawn = elementOf(svg, "line", "Sheet.3");
  EXPECT_STREQ(drawn.attribute("x1").value(), "0.25");
  EXPECT_STREQ(drawn.attribute("y1").value(), "3.25");
  EXPECT_STREQ(drawn.attribute("x2").value(), "1.25");
  EXPECT_STREQ(drawn.attribute("y2").value(), "0.25");
}

TEST(SvgWriterTest, AnEmptyPageIsAnEmptyPicture) {
  testing::FakePage page;
  pugi::xml_document doc;
  const pugi::xml_node svg = parsed(doc, writeSvg(buildScene(page)));
  // Without shapes just the two margins remain: 0.25 + 0.25 = 0.5 each way.
  EXPECT_STREQ(svg.attribute("viewBox").value(), "0 0 0.5 0.5");
  EXPECT_FALSE(svg.first_child());
}

}  // namespace
}  // namespace dvn::render
