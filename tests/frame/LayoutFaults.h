#pragma once

#include <QStringList>

class QWidget;

namespace dvn::testing {

// What a person would see wrong in the shown controls of `window`, on every tab of its tab
// control: a control reaching out of its parent, two overlapping siblings, a text or caption
// wider or taller than its control, an Alt-letter two controls share or that leads nowhere.
// Empty when there is nothing.
QStringList LayoutFaults(QWidget& window);

}  // namespace dvn::testing
