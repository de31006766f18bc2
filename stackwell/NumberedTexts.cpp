/*
 * Holds the program's texts in one table and looks them up by number. Callers use a text whole or
 * join several, so the blanks at the ends of an entry matter: 126 begins with one because it
 * follows 124, and 144 begins with two because it follows 142. Some entries are more than wording,
 * since other code compares them, searches for them or writes them into shapes.
 */
#include "stackwell/NumberedTexts.h"

#include <map>

namespace dvn::stackwell {
namespace {

// Built at the first call and kept until the program ends, so even code that runs during static
// initialisation finds it filled. The map holds pointers to string literals and owns no text.
const std::map<int, const char*>& table() {
  // Before changing an entry, check how it is used. 11, 12 and 13 are compared with the command
  // line's switch in CheckReconfigureRequest, and 12 is also written into the group's Scratch
  // cell. 175 to 177 are style names looked up in the document. 112 states the limit of 50 that
  // ShapeCount and the stack build enforce, and 245 the limit of SpacingTooLarge. 236 is one list
  // separated by semicolons, with 237 among its entries. Numbers have gaps and must stay unique:
  // of two entries with the same number the map would keep one, without an error.
  static const std::map<int, const char*> texts = {
      {10, "Stackwell"},
      {11, "Plotsmith"},
      {12, "Stack"},
      {13, "Extend-o"},
      {15, "Configure..."},
      {17, "Set the custom properties for the selected shape."},
      {77, "&Top:"},
      {78, "B&ottom:"},
      {91, "&Left:"},
      {92, "&Right:"},
      {110,
       "An OLE Automation Error has occurred.  Make sure the following file is installed and "
       "registered:"},
      {111, "dwautils.DLL"},
      {112, "You must enter a value between 1 and 50."},
      {113, "An error has occurred.  Please try again."},
      {114, "Please select or draw a shape on the new drawing page and then continue."},
      {115,
       "The active window is not a drawing.  Please select a shape on a drawing page and "
       "continue."},
      {118, "1-D shapes may not be used. Please select a 2-D shape and continue."},
      {122, "The selected shape has guarded formulas.  Please select a new shape."},
      {124, "The following option is not valid:"},
      {125, " Number of shapes"},
      {126, " Spacing"},
      {127, " Offset"},
      {130,
       " contains a guarded formula and cannot be used.  Please select a different static "
       "shape."},
      {131,
       " contains a guarded formula and cannot be used.  Please select a different stretchable "
       "shape."},
      {132,
       " contains a guarded formula and cannot be used.  Please select a different Left Hand "
       "static shape."},
      {133,
       " contains a guarded formula and cannot be used.  Please select a different Right Hand "
       "static shape."},
      {134,
       " contains a guarded formula and cannot be used.  Please select a different Bottom static "
       "shape."},
      {135,
       " contains a guarded formula and cannot be used.  Please select a different Top static "
       "shape."},
      {136, "Invalid offset value"},
      {142, "No Spacing entered."},
      {143, "No Offset entered."},
      {144, "  Please enter a value."},
      {145, "The shape specified in the command-line arguments was not found."},
      {146,
       "The shape specified in the command-line arguments was not made by this program, or it "
       "has been changed too much to be reconfigured.  The wizard will start a new shape."},
      {148, "This program is already running.  Would you like to switch to it now?"},
      {149, "This program needs to be launched from within Drawvane."},
      {150,
       "  This program could not launch Drawvane.  Drawvane is missing or not properly "
       "installed."},
      {151, "ERROR"},
      {152, "You must select a shape on an open document."},
      {153, "You did not select a shape.  Please try again."},
      {154,
       "The Stackwell cannot be run while Drawvane is in place in another application.  To "
       "embed a Drawvane chart shape into another application, run the Stackwell in Drawvane "
       "and then embed the resulting shape into the other application."},
      {156, "Loading Wizard..."},
      {157,
       "You have selected more than one shape.  Please deselect the group and select a single "
       "shape to continue."},
      {158, "You have already selected this shape to be used for the right end."},
      {159, "You have already selected this shape to be used for the top end."},
      {160, "  Please select a different shape."},
      {161, "You have already selected this shape to be used for the stretchable part.  "},
      {175, "Arial top"},
      {176, "Arial ht."},
      {177, "Arial oben"},
      {200,
       "A stackable shape duplicates the original shape when the stackable shape's width or "
       "height is increased."},
      {201,
       "An extendable shape stretches a portion of the original shape when the extendable "
       "shape's width or height is increased."},
      {202, "Create a shape from two different shapes."},
      {203, "  The bottom piece is stretchable."},
      {204, "  The left-most piece is stretchable."},
      {205, "Create a shape from three different shapes."},
      {206, "  The middle piece is stretchable."},
      {207,
       "Create a variable number of shapes that increases or decreases depending on the size of "
       "the stack."},
      {208, "Create a stack with a fixed number of shapes."},
      {209, "Select a shape and click Finish."},
      {210, "Select shape for TOP end, then click Next."},
      {211, "Select shape for RIGHT end, then click Next."},
      {212, "Select STRETCHABLE shape, then click Finish."},
      {213, "Select STRETCHABLE shape, then click Next."},
      {214, "Select shape for LEFT end, then click Finish."},
      {215, "Select shape for BOTTOM end, then click Finish."},
      {225, "Height"},
      {226, "Enter the height of the shape."},
      {227, "Width"},
      {228, "Enter the width of the shape."},
      {229, "Spacing"},
      {230, "Enter the spacing between shapes in the group."},
      {231, "Scattering"},
      {232, "Enter the scattering between shapes in the group."},
      {233, "Background Color"},
      {234, "Enter the background color for the group."},
      {236,
       "Black;White;Red;Green;Blue;Yellow;Magenta;Cyan;Dark Red;Dark Green;Dark Blue;Dark "
       "Yellow;Dark Magenta;Dark Cyan;Grey;10% Grey;20% Grey;30% Grey;40% Grey;50% Grey;60% "
       "Grey;70% Grey;80% Grey;90% Grey"},
      {237, "White"},
      {239, "Enter the spacing between the right-most shape and the shape next to it."},
      {240, "Enter the spacing between the left-most shape and the shape next to it."},
      {241, "Enter the spacing between the top-most shape and the shape below it."},
      {242, "Enter the spacing between the bottom-most shape and the shape above it."},
      {243,
       "Circular calculation for refreshing the width either through custom properties or "
       "resizing."},
      {244,
       "Circular calculation for refreshing the height either through custom properties or "
       "resizing."},
      {245, "Please enter a number less than 1000."},
      {246,
       "The pieces must lie in one drawing, on one page.  Please select a shape on the page of "
       "the first piece."},
  };
  return texts;
}

}  // namespace

// Makes a new string at each call, so a caller may change or extend its result without touching
// the table. The literals are read as UTF-8, which matters as soon as an entry holds a letter
// outside ASCII.
QString Text(int number) {
  const auto it = table().find(number);
  // An unknown number gives an empty string instead of an error, so a mistyped number shows up
  // only as a blank message or label, or as a comparison that does not match.
  return it == table().end() ? QString() : QString::fromUtf8(it->second);
}

}  // namespace dvn::stackwell
