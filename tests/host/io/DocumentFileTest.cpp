/*
 * Checks that a document written as XML and read back holds the same data, and that bad input is
 * refused with the file and line named. The sample data becomes text through documentXml,
 * parseDocumentData reads that text, and the expectSame overloads walk both results from document
 * to pages to shapes. Refusals arrive as FileError, whose kind tells a rejected document from an
 * error of the system. The later tests use real paths, where the reader has to judge a place
 * before it reads from it.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "host/Limits.h"
#include "host/io/DocumentReader.h"
#include "host/io/DocumentWriter.h"
#include "host/io/FileError.h"

namespace dvn::io {
namespace {

// Field by field, offsets aside: they say where an element was read, not what it holds.
void expectSame(const ShapeData& a, const ShapeData& b) {
  EXPECT_EQ(a.id, b.id);
  EXPECT_EQ(a.name, b.name);
  EXPECT_EQ(a.group, b.group);
  EXPECT_EQ(a.oneD, b.oneD);
  EXPECT_EQ(a.style, b.style);
  EXPECT_EQ(a.text, b.text);
  EXPECT_EQ(a.master, b.master);
  // A failed ASSERT leaves this call alone, so the loop below stays within b while the callers go
  // on with the next shape.
  ASSERT_EQ(a.cells.size(), b.cells.size());
  for (std::size_t i = 0; i < a.cells.size(); ++i) {
    EXPECT_EQ(a.cells[i].name, b.cells[i].name);
    EXPECT_EQ(a.cells[i].formula, b.cells[i].formula);
  }
  ASSERT_EQ(a.sections.size(), b.sections.size());
  for (std::size_t s = 0; s < a.sections.size(); ++s) {
    const SectionData& sa = a.sections[s];
    const SectionData& sb = b.sections[s];
    EXPECT_EQ(sa.number, sb.number);
    ASSERT_EQ(sa.rows.size(), sb.rows.size());
    for (std::size_t r = 0; r < sa.rows.size(); ++r) {
      EXPECT_EQ(sa.rows[r].name, sb.rows[r].name);
      EXPECT_EQ(sa.rows[r].tag, sb.rows[r].tag);
      ASSERT_EQ(sa.rows[r].cells.size(), sb.rows[r].cells.size());
      for (std::size_t c = 0; c < sa.rows[r].cells.size(); ++c) {
        // A row may hold cell 3 without cells 1 and 2, so the index is compared as well as the
        // position.
        EXPECT_EQ(sa.rows[r].cells[c].index, sb.rows[r].cells[c].index);
        EXPECT_EQ(sa.rows[r].cells[c].formula, sb.rows[r].cells[c].formula);
      }
    }
  }
  ASSERT_EQ(a.children.size(), b.children.size());
  for (std::size_t i = 0; i < a.children.size(); ++i) expectSame(a.children[i], b.children[i]);
}

void expectSame(const std::vector<ShapeData>& a, const std::vector<ShapeData>& b) {
  ASSERT_EQ(a.size(), b.size());
  for (std::size_t i = 0; i < a.size(); ++i) expectSame(a[i], b[i]);
}

void expectSame(const DocumentData& a, const DocumentData& b) {
  EXPECT_EQ(a.kind, b.kind);
  EXPECT_EQ(a.styles, b.styles);
  ASSERT_EQ(a.pages.size(), b.pages.size());
  for (std::size_t i = 0; i < a.pages.size(); ++i) {
    EXPECT_EQ(a.pages[i].name, b.pages[i].name);
    expectSame(a.pages[i].shapes, b.pages[i].shapes);
  }
  ASSERT_EQ(a.masters.size(), b.masters.size());
  for (std::size_t i = 0; i < a.masters.size(); ++i) {
    EXPECT_EQ(a.masters[i].name, b.masters[i].name);
    expectSame(a.masters[i].shapes, b.masters[i].shapes);
  }
}

// Texts that XML treats specially: markup characters, quotes, line ends, tabs, blanks at the
// ends, a control character and non-ASCII letters.
const std::string kAwkward = " <a & \"b\" 'c'>\r\n\tZeile\x01 Größe ";

// Puts the unusual cases together: a group with a member, formulas with quotes and comparison
// signs, and awkward text in shapes and in a page's name. Offsets are 0 because nothing was read.
DocumentData sampleDrawing() {
  ShapeData member{7, "Piece", false, true, "Text Only", kAwkward, "", {}, {}, {}, 0};
  member.cells = {{"BeginX", "1 in", 0}, {"EndX", "Sheet.9!Width*0.5", 0}};
  ShapeData group{9, "Sheet.9", true, false, "Normal", "", kAwkward, {}, {}, {}, 0};
  group.cells = {{"Width", "4.8", 0}, {"EventDblClick", "OPENTEXTWIN()", 0}};
  // Empty parts have to survive too: section 240 has no rows and the second row of section 6 has
  // no cells. Cell indices leave gaps, 0, 3 and 5 in the first row, so they must be stored and not
  // counted on reading.
  group.sections = {
      {243,
       {{"Back_Color", 0, {{0, "\"White\"", 0}, {3, "\"Black;White\"", 0}, {5, "1", 0}}, 0},
        {"Größe", 0, {{0, "3 mm", 0}}, 0}},
       0},
      {6, {{"", 0, {{0, "Height* .5", 0}, {5, "IF(A1<0,\"<\",\">\")", 0}}, 0}, {"", 0, {}, 0}}, 0},
      {10, {{"", 4, {{0, "1", 0}}, 0}}, 0},
      {240, {}, 0}};
  group.children = {member};
  ShapeData plain{3, "Bar", false, false, "", "", "", {{{"PinX", "4", 0}}}, {}, {}, 0};

  DocumentData doc;
  doc.kind = DocumentKind::Drawing;
  doc.styles = {"Normal", "Text Only", "None"};
  doc.pages = {{"Page-1", {plain, group}, 0}, {kAwkward, {}, 0}};
  doc.masters = {{"Box", {plain}, 0}};
  return doc;
}

TEST(DocumentFile, RoundTripsEveryElementExactly) {
  DocumentData original = sampleDrawing();
  ReadDocument read = parseDocumentData(documentXml(original), "sample.dvg");
  expectSame(original, read.document);

  // A stencil here carries masters but neither pages nor styles, and those empty lists must come
  // back empty.
  DocumentData stencil;
  stencil.kind = DocumentKind::Stencil;
  stencil.masters = original.masters;
  expectSame(stencil, parseDocumentData(documentXml(stencil), "s.dvs").document);
}

TEST(DocumentFile, RoundTripsThroughTheFileSystem) {
  std::filesystem::path path = std::filesystem::path(testing::TempDir()) / "round.dvg";
  DocumentData original = sampleDrawing();
  writeDocument(original, path.string());
  expectSame(original, readDocumentData(path.string()).document);
  std::filesystem::remove(path);
}

// Compares the line the reader derives from an offset with one counted from the text: n line ends
// before the group's name put it on line n + 1. The group is the second shape of the first page.
TEST(DocumentFile, OffsetsPointAtTheElementsLine) {
  const std::string xml = documentXml(sampleDrawing());
  ReadDocument read = parseDocumentData(xml, "sample.dvg");
  const ShapeData& group = read.document.pages[0].shapes[1];
  std::size_t groupAt = xml.find("Sheet.9");  // its name, before any formula naming it
  ASSERT_NE(groupAt, std::string::npos);
  int groupLine =
      1 + static_cast<int>(std::count(xml.begin(), xml.begin() + static_cast<long>(groupAt), '\n'));
  EXPECT_EQ(read.source.lineOf(group.offset), groupLine);
  // The cell is written further down, so one that merely took over its group's offset would fail
  // here.
  EXPECT_GT(read.source.lineOf(group.sections[0].rows[0].cells[0].offset), groupLine);
}

struct Refusal {
  const char* what;
  std::string text;
  int line;
  const char* reason;  // a part of the message
};

// Lines count from 1, so a text with two line ends gives 3. A truncated document is expected to be
// refused where it stops.
int lastLine(const std::string& text) {
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

// A page holding groups `depth` deep, each on its own line.
std::string nestedGroups(int depth) {
  std::string xml =
      "<?xml version=\"1.0\"?>\n<drawvane version=\"1\" type=\"drawing\"><page "
      "name=\"P\">";
  for (int i = 1; i <= depth; ++i) {
    xml += "\n<shape id=\"" + std::to_string(i) + "\" name=\"g\" type=\"group\">";
  }
  for (int i = 1; i <= depth; ++i) xml += "</shape>";
  return xml + "</page></drawvane>";
}

// Returns the message of a refusal. An accepted text adds a failure and gives an empty message, in
// which the caller's searches for file and line fail as well. Exceptions of other types pass
// through and fail the test.
std::string refusalMessage(const std::string& text) {
  try {
    parseDocumentData(text, "/docs/bad.dvg");
  } catch (const FileError& error) {
    EXPECT_EQ(error.kind(), FileError::Kind::Refused);
    return error.what();
  }
  ADD_FAILURE() << "accepted";
  return {};
}

TEST(DocumentFile, RefusesBadFilesNamingFileAndLine) {
  const std::string good = documentXml(sampleDrawing());
  const std::string truncated = good.substr(0, good.size() / 2);
  const std::string head = "<?xml version=\"1.0\"?>\n";
  const Refusal cases[] = {
      {"truncated", truncated, lastLine(truncated), ""},
      {"damaged markup",
       head + "<drawvane version=\"1\" type=\"drawing\">\n<page name=\"P\">\n<shape id=\"1\" "
              "name=\"a\"<\n</page></drawvane>",
       4, ""},
      {"empty", "", 1, "No document element"},
      {"foreign", head + "<svg xmlns=\"http://www.w3.org/2000/svg\"/>", 2,
       "not a Drawvane document"},
      {"newer version", head + "<drawvane version=\"2\" type=\"drawing\"/>", 2, "newer version"},
      {"unknown element", head + "<drawvane version=\"1\" type=\"drawing\">\n\n<layer/></drawvane>",
       4, "<layer>"},
      {"missing id",
       head + "<drawvane version=\"1\" type=\"drawing\"><page name=\"P\">\n<shape "
              "name=\"a\"/></page></drawvane>",
       3, "id"},
      {"bad number",
       head + "<drawvane version=\"1\" type=\"drawing\"><page name=\"P\">\n<shape id=\"x1\" "
              "name=\"a\"/></page></drawvane>",
       3, "whole number"},
      {"members of a plain shape",
       head + "<drawvane version=\"1\" type=\"drawing\"><page name=\"P\"><shape id=\"1\" "
              "name=\"a\">\n<shape id=\"2\" name=\"b\"/></shape></page></drawvane>",
       3, "not a group"},
      {"stray text", head + "<drawvane version=\"1\" type=\"drawing\">\nhello</drawvane>", 3,
       "text"},
      {"groups too deep", nestedGroups(limits::kGroupDepth + 1), limits::kGroupDepth + 3,
       "groups nested deeper than"},
      {"text too long",
       head +
           "<drawvane version=\"1\" type=\"drawing\"><page name=\"P\">\n<shape id=\"1\" "
           "name=\"a\" text=\"" +
           std::string(limits::kTextLength + 1, 'x') + "\"/></page></drawvane>",
       3, "text longer than"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.what);
    std::string message = refusalMessage(c.text);
    EXPECT_NE(message.find("/docs/bad.dvg, line "), std::string::npos) << message;
    EXPECT_NE(message.find("line " + std::to_string(c.line) + ":"), std::string::npos) << message;
    EXPECT_NE(message.find(c.reason), std::string::npos) << message;
  }
}

// The counterpart of the refusal one level deeper: exactly the limit is accepted. The walk starts
// at 1 for the outermost group and adds one per child entered, so three nested groups give 3.
TEST(DocumentFile, GroupsUpToTheDepthLimitAreRead) {
  ReadDocument read = parseDocumentData(nestedGroups(limits::kGroupDepth), "deep.dvg");
  const ShapeData* shape = &read.document.pages.at(0).shapes.at(0);
  int depth = 1;
  for (; !shape->children.empty(); ++depth) shape = &shape->children[0];
  EXPECT_EQ(depth, limits::kGroupDepth);
}

// A file of NUL bytes was read whole before it was refused.
TEST(DocumentFile, WhatDoesNotBeginAsXmlIsRefusedFromItsFirstBytes) {
  const std::string path = testing::TempDir() + "/nul-" + std::to_string(::getpid()) + ".dvg";
  {
    // The inner block closes the stream, so the bytes are in the file before its size is changed.
    std::ofstream out(path, std::ios::binary);
    out.write("\0\0\0", 3);
  }
  // Grows the file to 1 GiB, the added part reading as zeros.
  std::filesystem::resize_file(path, std::uintmax_t{1} << 30);  // sparse: no room is taken
  try {
    readDocumentData(path);
    ADD_FAILURE() << "accepted";
  } catch (const FileError& error) {
    EXPECT_EQ(error.kind(), FileError::Kind::Refused);
    EXPECT_EQ(std::string(error.what()), path +
                                             ", line 1: not a Drawvane document: it does not "
                                             "begin as XML");
  }
  std::filesystem::remove(path);
}

// Opening a FIFO used to wait for a writer forever.
TEST(DocumentFile, OnlyRegularFilesAreOpened) {
  const std::string fifo = testing::TempDir() + "/fifo-" + std::to_string(::getpid()) + ".dvg";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // The FIFO has no writer and /dev/zero has no end, so both must be turned down by their type
  // before reading starts.
  for (const std::string& place : {fifo, std::string("/dev/zero")}) {
    try {
      readDocumentData(place);
      ADD_FAILURE() << "read " << place;
    } catch (const FileError& error) {
      EXPECT_EQ(std::string(error.what()), "cannot read " + place + ": not a regular file");
    }
  }
  std::filesystem::remove(fifo);
}

TEST(DocumentFile, UnreadablePlacesAreRefusedByWhatTheyAre) {
  // A place the system cannot open is its error; a folder is no document at all.
  const std::pair<std::string, FileError::Kind> places[] = {
      {"/nonexistent/folder/x.dvg", FileError::Kind::System},
      {testing::TempDir(), FileError::Kind::Refused}};
  // Both messages begin with the place as it was passed in; the rest may vary with the system, so
  // it is not compared.
  for (const auto& [place, kind] : places) {
    try {
      readDocumentData(place);
      ADD_FAILURE() << "read " << place;
    } catch (const FileError& error) {
      EXPECT_EQ(error.kind(), kind);
      EXPECT_NE(std::string(error.what()).find("cannot read " + place), std::string::npos);
    }
  }
}

}  // namespace
}  // namespace dvn::io
