/*
 * Writes out, as plain text formulas, a group whose copies appear or vanish as the group's width
 * changes. The group holds the sizes, the base shape and the copies mirror them in their own
 * scratch row, and the remaining formulas read that row. No value is computed here: the builder
 * appends shape, cell and formula triples in a fixed order and hands over the list.
 */
#include "bench/formula/StackGraph.h"

namespace dvn::bench {

namespace {

// This is formula text, so the inner quotes belong to it: they make the list one string, which the
// group's LOOKUP searches for the chosen colour.
const char* const kColours =
    "\"Black;White;Red;Green;Blue;Yellow;Magenta;Cyan;Dark Red;Dark Green;Dark Blue;Dark "
    "Yellow;Dark Magenta;Dark Cyan;Grey;10% Grey;20% Grey;30% Grey;40% Grey;50% Grey;60% "
    "Grey;70% Grey;80% Grey;90% Grey\"";

class Builder {
 public:
  explicit Builder(int n) : m_n(n) {}

  // The list is moved out at the end, so a Builder gives it once.
  std::vector<StackWrite> run() {
    group();
    for (int s : shapes()) baseScratch(name(s));
    base();
    cover();
    anchor();
    label();
    for (int k = 1; k < m_n; ++k) copy(k);
    return std::move(m_writes);
  }

 private:
  static std::string name(int s) { return "Sheet." + std::to_string(s); }
  // Copy k is Sheet.(5+k), because 3, 4 and 5 are the cover, anchor and label; n = 3 gives 2, 6
  // and 7.
  std::vector<int> shapes() const {
    std::vector<int> out{2};
    for (int k = 1; k < m_n; ++k) out.push_back(5 + k);
    return out;
  }
  void put(const std::string& shape, const std::string& cell, std::string formula) {
    m_writes.push_back({shape, cell, std::move(formula)});
  }

  void group() {
    const std::string g = kStackGroup;
    // The width goes in as a literal with six decimals: n = 4 gives "4.800000".
    put(g, "Width", std::to_string(m_n * kStackPitch));
    put(g, "Height", "0.5");
    put(g, "Prop.Height", "Height");
    put(g, "Prop.Spacing", "Height* .4");
    put(g, "Prop.Scattering", "Height* .2");
    put(g, "Prop.Back_Color", "\"White\"");
    put(g, "Prop.Back_Color.Format", kColours);
    put(g, "Scratch.X1", "Height* 2");
    put(g, "Scratch.Y1", "Height");
    put(g, "Scratch.B1", "Prop.Scattering");
    put(g, "Scratch.A1", "Prop.Spacing");
    put(g, "Scratch.C1", "LOOKUP(Prop.Back_Color.Value, Prop.Back_Color.Format)");
    put(g, "Scratch.D1", "\"Stack\"");
    put(g, "User.Calculate_Height", "DEPENDSON(Prop.Height) + SETF(\"Height\", Prop.Height)");
    put(g, "Actions.Action", "DOCMD(1312)");
    put(g, "Actions.Menu", "\"Configure...\"");
    put(g, "EventDblClick", "OPENTEXTWIN()");
  }

  // The letters shift by one step on the way from the group: its X1 (shape width) arrives here as
  // A1, its A1 (spacing) as C1 and its B1 (scattering) as D1. X1 and Y1 here are the group's own
  // size.
  void baseScratch(const std::string& s) {
    const std::string g = std::string(kStackGroup) + "!";
    put(s, "FlipX", "0");
    put(s, "LocPinY", "Height*1/2");
    put(s, "LocPinX", "Width*FlipX");
    put(s, "Scratch.X1", g + "Width");
    put(s, "Scratch.Y1", g + "Height");
    put(s, "Scratch.A1", g + "Scratch.X1");
    put(s, "Scratch.B1", g + "Scratch.Y1");
    put(s, "Scratch.C1", g + "Scratch.A1");
    put(s, "Scratch.D1", g + "Scratch.B1");
  }

  void base() {
    const std::string b = name(2);
    put(b, "PinX", "Guard(Scratch.C1/2)");
    put(b, "PinY", "Sheet.1!Height*.5");
    put(b, "Width", "Guard(Scratch.A1)");
    put(b, "Height", "Guard(Scratch.B1)");
  }

  void cover() {
    const std::string c = name(3);
    const std::string n = std::to_string(m_n);
    put(c, "PinX", "Sheet.1!Width*1");
    // An even number of begun pitches means the last visible shape is an odd copy, which sits
    // higher by the scattering, so the cover is raised with it.
    put(c, "PinY",
        "GUARD(IF(MOD(CEILING(Scratch.B1/(Scratch.X1+Scratch.C1)),2)=0,Scratch.Y1+Scratch.B2,"
        "Scratch.Y1))");
    put(c, "Width",
        "Guard(If(Scratch.A1=0,0,If(Scratch.C1<0,Scratch.A1+ABS(Scratch.C1)+1pt,Scratch.A1+"
        "1pt)))");
    put(c, "Height", "Guard(Scratch.Y1 * 2 +3 pt)");
    put(c, "LocPinX", "Width*0");
    put(c, "LinePattern", "0");
    put(c, "LockFormat", "1");
    put(c, "Scratch.X1", "Sheet.1!Scratch.X1");
    put(c, "Scratch.Y1", "Sheet.1!Height*.5");
    // Gives the part of the last pitch that sticks out past the group's right edge. With n = 4 and
    // a group width of 3.0, the remainder over a pitch of 1.2 is 0.6, so 1.2 - 0.6 = 0.6 is
    // covered. It is 0 on a whole pitch or once the group is wider than all n.
    put(c, "Scratch.A1",
        "Guard(If(Scratch.B1>" + n +
            "*(Scratch.X1+Scratch.C1),0,If(Scratch.D1=0,0,Scratch.X1+Scratch.C1-Scratch.D1)))");
    put(c, "Scratch.B1", "Sheet.1!Width");
    put(c, "Scratch.C1", "Sheet.1!Scratch.A1");
    put(c, "Scratch.D1", "Mod(Scratch.B1,(Scratch.X1+Scratch.C1))");
    put(c, "Scratch.B2", "Sheet.1!Scratch.B1");
    put(c, "FillForegnd", "Sheet.1!Scratch.C1");
  }

  void anchor() {
    const std::string a = name(4);
    put(a, "PinX", "Guard(Sheet.1!Scratch.X1/2)");
    put(a, "PinY", "Guard(Sheet.1!Height*.5)");
    put(a, "Width", "Guard(.05in)");
    put(a, "Height", "Guard(.05 in)");
    put(a, "LinePattern", "0");
    put(a, "FillForegnd", "Sheet.1!Scratch.C1");
    put(a, "LockFormat", "1");
  }

  void label() {
    const std::string l = name(5);
    put(l, "TheText", "\"\"");
    put(l, "PinX", "Sheet.1!Width*.5");
    put(l, "PinY", "Sheet.1!Height*0");
    put(l, "Width", "Guard(Max(TEXTWIDTH(TheText),Sheet.1!Width))");
    put(l, "Height", "Guard(Max(TEXTHEIGHT(TheText,Width),.25in))");
    put(l, "LocPinY", "Height*1");
    put(l, "Geometry1.X0", "1");
    put(l, "Geometry1.A0", "1");
  }

  void copy(int k) {
    const std::string s = name(5 + k);
    const std::string n = std::to_string(k);
    // A hidden copy is parked over the base shape; a shown one starts k pitches along.
    put(s, "PinX",
        "Guard(IF(Width<Scratch.A1,Scratch.A1*.5,(Scratch.A1+Scratch.C1)*" + n + "+Scratch.C1/2))");
    put(s, "PinY",
        k % 2 ? "Guard(If(Width = 0.001,Sheet.1!Height*.5,Sheet.1!Height*.5+Scratch.D1))"
              : "Sheet.1!Height*.5");
    // Copy k shows once the group is wider than k pitches. At width 3.0, copy 2 shows (2.4) and
    // copy 3 (3.6) shrinks to 0.001, the mark that Height and an odd copy's PinY test for.
    put(s, "Width", "Guard(IF(Scratch.X1<=" + n + "*(Scratch.A1+Scratch.C1),.001,Scratch.A1))");
    put(s, "Height", "Guard(IF(Width=0.001,0.001,Scratch.B1))");
  }

  int m_n;
  std::vector<StackWrite> m_writes;
};

}  // namespace

std::vector<StackWrite> variableHorizontalStack(int n) {
  return Builder(n).run();
}

}  // namespace dvn::bench
