/*
 * Exercises shapes on a page through their handles: names and references to them, stacking order,
 * duplication, groups, lines and styles. The tests draw shapes, change one and then read cells,
 * names or the selection to see what followed. Stacking is compared as a list of names from back
 * to front. Refused calls are checked for their error code and, in places, for having left the old
 * value.
 */
#include <vector>

#include "tests/host/model/EngineFixture.h"

namespace dvn::model::testing {
namespace {

using api::ErrorCode;

class Shapes : public EngineTest {
 protected:
  // Item counts from 1, and the first name is the shape at the back.
  std::vector<std::string> namesOf(const api::ShapesPtr& shapes) {
    std::vector<std::string> names;
    for (int i = 1; i <= shapes->Count(); ++i) names.push_back(shapes->Item(i)->Name());
    return names;
  }
  std::string sheet(const api::ShapePtr& shape) { return "Sheet." + std::to_string(shape->ID()); }
};

TEST_F(Shapes, NamesFollowUniqueIdsAndAreUniqueOnThePageInAnyCase) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(0, 0, 1, 1);
  EXPECT_NE(a->ID(), b->ID());
  EXPECT_EQ(a->Name(), sheet(a));
  EXPECT_EQ(b->Name(), sheet(b));

  a->SetName("Bar");
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, b->SetName("BAR"));
  // A shape's default name stays reserved while it goes by another: a is called Bar at this point.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, b->SetName(sheet(a)));
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, b->SetName("Bar\xff"));  // not UTF-8
  // This is an overlong encoding of a slash, which UTF-8 forbids although the bytes have the right
  // pattern.
  EXPECT_HOST_ERROR(ErrorCode::BadArgument, b->SetName("\xc0\xaf"));
  EXPECT_EQ(b->Name(), sheet(b));
  EXPECT_EQ(page->Shapes()->ItemByName("bar")->Key(), a->Key());

  // An empty name brings the default back and frees Bar for b.
  a->SetName("");
  EXPECT_EQ(a->Name(), sheet(a));
  b->SetName("Bar");
  EXPECT_EQ(page->Shapes()->ItemByName("Bar")->Key(), b->Key());
}

TEST_F(Shapes, ReferencesNameShapesInAnyCaseAndFollowRenames) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(0, 0, 1, 1);
  set(b, "Width", sheet(a) + "!Width*2");
  set(b, "Height", "sheet." + std::to_string(a->ID()) + "!HEIGHT*3");
  a->SetName("Bar");
  // The formula was entered with the default name and its text now shows the new one: the
  // reference is to the shape and not to the letters typed.
  EXPECT_EQ(formula(b, "Width"), "Bar!Width*2");
  set(a, "Width", "1.5");
  // Shape a is 1.5 wide and still 1 high, so both formulas give 3: 1.5*2 and 1*3.
  EXPECT_DOUBLE_EQ(value(b, "Width"), 3);
  EXPECT_DOUBLE_EQ(value(b, "Height"), 3);
}

TEST_F(Shapes, HandlesOfOneShapeAreEqualAndOutliveNothing) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(0, 0, 1, 1);
  EXPECT_EQ(page->Shapes()->Item(1)->Key(), a->Key());
  EXPECT_NE(a->Key(), b->Key());

  auto width = a->Cells("Width");
  a->Delete();
  EXPECT_HOST_ERROR(ErrorCode::NotFound, a->Name());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, a->Cells("Width"));
  // A cell handle taken before the deletion fails as its shape does, for reading and for writing.
  EXPECT_HOST_ERROR(ErrorCode::NotFound, width->Formula());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, width->SetFormula("2"));
  EXPECT_EQ(namesOf(page->Shapes()), std::vector<std::string>{b->Name()});

  doc->CloseDiscarding();
  EXPECT_HOST_ERROR(ErrorCode::NotFound, b->Name());
  EXPECT_HOST_ERROR(ErrorCode::NotFound, page->Shapes());
}

TEST_F(Shapes, NewShapesGoOnTopAndOrderChangesWithinTheParent) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(2, 0, 3, 1);
  auto c = rect(4, 0, 5, 1);
  EXPECT_EQ(namesOf(page->Shapes()), (std::vector{a->Name(), b->Name(), c->Name()}));
  a->BringToFront();
  c->SendToBack();
  EXPECT_EQ(namesOf(page->Shapes()), (std::vector{c->Name(), b->Name(), a->Name()}));

  // Grouping keeps the members' stacking, c below b, although they are passed the other way round.
  auto group = groupOf({b, c});
  EXPECT_EQ(namesOf(page->Shapes()), (std::vector{a->Name(), group->Name()}));
  EXPECT_EQ(namesOf(group->Shapes()), (std::vector{c->Name(), b->Name()}));
  c->BringToFront();
  EXPECT_EQ(namesOf(group->Shapes()), (std::vector{b->Name(), c->Name()}));
  // Front meant the front of the group; the page's own order stays.
  EXPECT_EQ(namesOf(page->Shapes()), (std::vector{a->Name(), group->Name()}));
}

TEST_F(Shapes, DuplicateCopiesEverySectionRowAndFormulaAndSelectsTheCopy) {
  auto other = rect(5, 5, 6, 6);
  auto a = rect(0, 0, 2, 1);
  a->SetText("Label \"quoted\"");
  a->SetStyle("text only");
  a->AddRow(api::section::Scratch, api::kAppendRow, 0);
  set(a, "Scratch.A1", "Width*2");
  set(a, "Scratch.B1", other->Name() + "!Height+1 in");
  a->AddNamedRow(api::section::Prop, "Spacing", 0);
  set(a, "Prop.Spacing", "GUARD(3 mm)");
  set(a, "Prop.Spacing.Label", "\"Spacing\"");
  a->AddRow(api::section::Actions, 0, 7);
  set(a, "Actions.Menu", "\"Configure...\"");

  auto copy = a->Duplicate();
  EXPECT_EQ(page->Shapes()->Item(3)->Key(), copy->Key());
  EXPECT_EQ(copy->Name(), sheet(copy));
  ASSERT_EQ(window->Selection()->Count(), 1);
  EXPECT_EQ(window->Selection()->Item(1)->Key(), copy->Key());
  EXPECT_EQ(copy->Text(), a->Text());
  // The style was set in lower case and reads back in the style's own spelling.
  EXPECT_EQ(copy->Style(), "Text Only");
  for (const char* cell : {"Width", "Scratch.A1", "Scratch.B1", "Prop.Spacing",
                           "Prop.Spacing.Label", "Actions.Menu", "TheText"}) {
    EXPECT_EQ(formula(copy, cell), formula(a, cell)) << cell;
  }
  // Width*2 is 2*2. Scratch.B1 is the other shape's height of 1 plus 1 in, which gives 2.
  EXPECT_DOUBLE_EQ(value(copy, "Scratch.A1"), 4);
  EXPECT_DOUBLE_EQ(value(copy, "Scratch.B1"), 2);
  EXPECT_HOST_ERROR(ErrorCode::Guarded, set(copy, "Prop.Spacing", "1"));
  EXPECT_EQ(copy->RowCount(api::section::Prop), 1);
  EXPECT_EQ(copy->CellsSRC(api::section::Prop, 0, 0)->RowName(), "Spacing");

  set(other, "Height", "3");
  // The copy still refers to the same outside shape, so 3+1 makes 4.
  EXPECT_DOUBLE_EQ(value(copy, "Scratch.B1"), 4);
}

TEST_F(Shapes, DuplicateInsideAGroupJoinsTheGroup) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(3, 0, 4, 1);
  auto group = groupOf({a, b});

  auto copy = a->Duplicate();
  ASSERT_TRUE(copy->Parent());
  EXPECT_EQ(copy->Parent()->Key(), group->Key());
  EXPECT_EQ(namesOf(group->Shapes()), (std::vector{a->Name(), b->Name(), copy->Name()}));
  EXPECT_EQ(page->Shapes()->Count(), 1);
  EXPECT_EQ(formula(copy, "PinX"), formula(a, "PinX"));
  EXPECT_EQ(window->Selection()->Item(1)->Key(), copy->Key());

  // The group is 4 wide and the copy 1, a quarter of it, so at 8 the copy becomes 2. It follows
  // because it took over a's member formulas.
  group->ResizeAsUser(8, 1);
  EXPECT_DOUBLE_EQ(value(copy, "Width"), 2);
  EXPECT_DOUBLE_EQ(value(copy, "PinX"), value(a, "PinX"));
}

TEST_F(Shapes, ACopiedGroupsMembersFollowTheCopy) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(3, 0, 4, 1);
  auto group = groupOf({a, b});
  auto copy = group->Duplicate();
  auto copiedMember = copy->Shapes()->Item(1);
  // Inside a copied group the reference moves to the copy: a width of 1 in 4 gives the 0.25, now
  // taken from the copied group. Resizing the copy therefore leaves a alone.
  EXPECT_EQ(formula(copiedMember, "Width"), copy->Name() + "!Width*0.25");

  copy->ResizeAsUser(8, 1);
  EXPECT_DOUBLE_EQ(value(copiedMember, "Width"), 2);
  EXPECT_DOUBLE_EQ(value(a, "Width"), 1);
}

TEST_F(Shapes, DeletingAGroupDeletesItsMembers) {
  auto a = rect(0, 0, 1, 1);
  auto b = rect(3, 0, 4, 1);
  auto group = groupOf({a, b});
  b->Delete();
  EXPECT_EQ(group->Shapes()->Count(), 1);
  group->Delete();
  EXPECT_EQ(page->Shapes()->Count(), 0);
  EXPECT_HOST_ERROR(ErrorCode::NotFound, a->ID());
  EXPECT_EQ(window->Selection()->Count(), 0);
}

TEST_F(Shapes, LinesAreOneDimensional) {
  auto line = page->DrawLine(1, 1, 4, 5);
  EXPECT_TRUE(line->OneD());
  // A line's width is its length, sqrt(3*3 + 4*4) = 5, and its pin is the midpoint, (1+4)/2 = 2.5
  // across.
  EXPECT_DOUBLE_EQ(value(line, "Width"), 5);
  EXPECT_DOUBLE_EQ(value(line, "PinX"), 2.5);
  set(line, "EndX", "1");
  // With EndX at 1 the line is vertical and its length is 5-1.
  EXPECT_DOUBLE_EQ(value(line, "Width"), 4);
  EXPECT_FALSE(rect(0, 0, 1, 1)->CellExists("BeginX", 0));
  EXPECT_TRUE(line->CellExists("BeginX", 0));
}

TEST_F(Shapes, StylesAreSetByNameAndMustExist) {
  auto a = rect(0, 0, 1, 1);
  EXPECT_EQ(a->Style(), "Normal");
  a->SetStyle("None");
  EXPECT_EQ(a->Style(), "None");
  EXPECT_HOST_ERROR(ErrorCode::NotFound, a->SetStyle("Arial top"));
  EXPECT_EQ(a->Style(), "None");
}

}  // namespace
}  // namespace dvn::model::testing
