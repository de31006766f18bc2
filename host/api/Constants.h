#pragma once

#include <cstdint>

// Section numbers, units codes and flags of the host's automation model.
namespace dvn::api {

namespace section {
inline constexpr int Scratch = 6;
inline constexpr int Geometry1 = 10;
inline constexpr int Actions = 240;
inline constexpr int User = 242;
inline constexpr int Prop = 243;
// The shape's own cells (PinX, Width, ...) live in this section, one row, addressed by name.
inline constexpr int Object = 1;
}  // namespace section

// The cell indices of the shape's own cells: CellsSRC(section::Object, 0, cell::Width).
namespace cell {
inline constexpr int PinX = 0;
inline constexpr int PinY = 1;
inline constexpr int Width = 2;
inline constexpr int Height = 3;
inline constexpr int LocPinX = 4;
inline constexpr int LocPinY = 5;
inline constexpr int Angle = 6;
inline constexpr int FlipX = 7;
inline constexpr int FlipY = 8;
inline constexpr int BeginX = 9;  // BeginX to EndY: 1-D shapes only
inline constexpr int BeginY = 10;
inline constexpr int EndX = 11;
inline constexpr int EndY = 12;
inline constexpr int FillForegnd = 13;  // index into the 24-colour palette
inline constexpr int LinePattern = 14;  // 0: no line
inline constexpr int LockFormat = 15;
inline constexpr int EventDblClick = 16;
inline constexpr int TheText = 17;  // the shape's text, read only
inline constexpr int ObjectCount = 18;

// Row 0 of a geometry section holds the path's flags in its X, Y and A cells.
inline constexpr int GeometryNoFill = 0;  // "Geometry1.X0"
inline constexpr int GeometryNoLine = 1;  // "Geometry1.Y0"
inline constexpr int GeometryNoShow = 2;  // "Geometry1.A0": neither line nor fill, bare text
}  // namespace cell

namespace units {
inline constexpr int Number = 32;
inline constexpr int Date = 40;
inline constexpr int Weeks = 43;
inline constexpr int Days = 44;
inline constexpr int Hours = 45;
inline constexpr int Minutes = 46;
inline constexpr int Seconds = 47;
inline constexpr int Points = 50;
inline constexpr int Inches = 65;
inline constexpr int Feet = 66;
inline constexpr int FeetAndInches = 67;
inline constexpr int Miles = 68;
inline constexpr int Centimetres = 69;
inline constexpr int Millimetres = 70;
inline constexpr int Metres = 71;
inline constexpr int Kilometres = 72;
inline constexpr int InchesFractional = 73;
inline constexpr int MilesFractional = 74;
inline constexpr int Degrees = 81;
inline constexpr int DegMinSec = 82;
inline constexpr int Radians = 83;
inline constexpr int Currency = 111;
inline constexpr int Default = 252;
}  // namespace units

inline constexpr int kSelectAdd = 2;         // Window::Select: add to the selection
inline constexpr int kOpenCopy = 1;          // Documents::OpenEx: open a copy as a new document
inline constexpr int kAppendRow = -2;        // Shape::AddRow: after the last row
inline constexpr int kResultsAsText = 3;     // Shape::GetResults: results as text
inline constexpr int kSetFormulasForce = 1;  // Shape::SetFormulas: write guarded cells too
inline constexpr std::int16_t kEventActivated = 4097;

enum class WindowType { Drawing = 1, Stencil = 2 };
enum class DocumentType { Drawing = 1, Stencil = 2 };

}  // namespace dvn::api
