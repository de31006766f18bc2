#include <QAbstractButton>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QListWidget>
#include <QTabWidget>
#include <functional>
#include <memory>

#include "DialogTesting.h"
#include "rowkeeper/dialogs/frmAddList.h"
#include "rowkeeper/dialogs/frmAddProp.h"
#include "rowkeeper/dialogs/frmEditProps.h"
#include "rowkeeper/pages/frmFinish.h"
#include "rowkeeper/pages/frmLoading.h"
#include "rowkeeper/pages/frmLocateDoc.h"
#include "rowkeeper/pages/frmLocateMasters.h"
#include "rowkeeper/pages/frmMakeCopy.h"
#include "rowkeeper/pages/frmPreview.h"
#include "rowkeeper/pages/frmSelectMasters.h"
#include "rowkeeper/pages/frmShowPreview.h"

namespace dvn::rowkeeper::testing {
namespace {

constexpr int kCaptionMargin = 8;  // pixels a caption needs beside its text in a button

// What is wrong with the visible controls of `parent`'s own level: a control reaching out of
// its parent, two siblings overlapping, a caption wider or taller than its control.
void collectFaults(const QWidget& parent, const QString& where, QStringList& faults) {
  QList<const QWidget*> shown;
  for (const QObject* object : parent.children()) {
    const auto* widget = qobject_cast<const QWidget*>(object);
    if (!widget || widget->isWindow() || !widget->isVisibleTo(&parent)) continue;
    if (widget->objectName().startsWith("qt_")) continue;  // a composite control's own parts
    shown << widget;
  }
  for (const QWidget* widget : shown) {
    const QString name = where + "/" + widget->objectName();
    if (!parent.rect().contains(widget->geometry())) faults << name + " reaches out of its parent";
    if (const auto* label = qobject_cast<const QLabel*>(widget);
        label && label->pixmap().isNull() && !label->text().isEmpty()) {
      const QSize needed = label->wordWrap()
                               ? QSize(0, label->heightForWidth(label->contentsRect().width()))
                               : label->sizeHint();
      if (needed.width() > label->width() || needed.height() > label->height()) {
        faults << name + " clips its text";
      }
    }
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget);
        button && !button->text().isEmpty()) {
      const QFontMetrics metrics(button->font());
      const QString caption = QString(button->text()).remove('&');
      if (metrics.horizontalAdvance(caption) + kCaptionMargin > button->width() ||
          metrics.height() > button->height()) {
        faults << name + " clips its caption";
      }
    }
    for (const QWidget* other : shown) {
      if (other > widget && widget->geometry().intersects(other->geometry()) &&
          widget->parentWidget() == other->parentWidget()) {
        faults << name + " overlaps " + other->objectName();
      }
    }
    if (!qobject_cast<const QComboBox*>(widget) && !qobject_cast<const QListWidget*>(widget)) {
      collectFaults(*widget, name, faults);
    }
  }
}

QStringList layoutFaults(QWidget& window) {
  QStringList faults;
  if (auto* tabs = window.findChild<QTabWidget*>()) {
    for (int tab = 0; tab < tabs->count(); ++tab) {
      tabs->setCurrentIndex(tab);
      collectFaults(window, window.objectName() + "[" + tabs->tabText(tab) + "]", faults);
    }
    tabs->setCurrentIndex(0);
  } else {
    collectFaults(window, window.objectName(), faults);
  }
  return faults;
}

class LayoutTest : public DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    addMaster("Desk", {{"Width", "Width", 2, "60", "0.00 u", "Width of the top."},
                       {"Material", "Material", 1, "Oak", "Oak;Pine", ""}});
    addMaster("Printer", {{"Price", "Price", 7, "CY(149.99,\"USD\")", "U0.00", ""},
                          {"Online", "Online", 3, "FALSE", "", ""}});
    state.AllMasterNames = state.SelectedMasterNames;
  }
};

using MakeWindow = std::function<std::unique_ptr<QWidget>(RowkeeperState&)>;

template <class Page>
MakeWindow page() {
  return [](RowkeeperState& s) { return std::make_unique<Page>(s); };
}

TEST_F(LayoutTest, NoControlOfAPageOrDialogIsClippedOrOverlapsAnother) {
  QListWidget items;
  QComboBox values;
  // The property dialog in add mode; the table names the type chosen once it shows.
  const MakeWindow addProperty = [&items](RowkeeperState& s) {
    auto dialog =
        std::make_unique<frmAddProp>(s, EditPageLinks{{"Desk"}, &items, nullptr}, nullptr);
    dialog->openForAdd();
    return dialog;
  };
  const std::pair<const char*, MakeWindow> windows[] = {
      {"frmLocateMasters", page<frmLocateMasters>()},
      {"frmLocateDoc", page<frmLocateDoc>()},
      {"frmMakeCopy", page<frmMakeCopy>()},
      {"frmSelectMasters", page<frmSelectMasters>()},
      {"frmEditProps", page<frmEditProps>()},
      {"frmPreview", page<frmPreview>()},
      {"frmShowPreview", page<frmShowPreview>()},
      {"frmFinish", page<frmFinish>()},
      {"frmLoading", [](RowkeeperState&) { return std::make_unique<frmLoading>(); }},
      {"frmAddList",
       [&items, &values](RowkeeperState&) {
         return std::make_unique<frmAddList>(&items, &values, nullptr);
       }},
      {"String", addProperty},
      {"Fixed List", addProperty},
      {"Number", addProperty},
      {"Boolean", addProperty},
      {"Date/Time", addProperty},
      {"Duration", addProperty},
      {"Currency", addProperty},
  };
  for (const auto& [name, make] : windows) {
    SCOPED_TRACE(name);
    const auto window = make(state);
    showActive(*window);
    if (window->objectName() == "frmAddProp") choose(*window, "cmbType", name);
    EXPECT_EQ(layoutFaults(*window).join("\n").toStdString(), "");
    window->close();
  }
}

}  // namespace
}  // namespace dvn::rowkeeper::testing
