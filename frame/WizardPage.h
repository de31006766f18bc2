#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>

#include "frame/WizardState.h"

class QPushButton;
class QFrame;

// The base of every wizard page: a fixed-size modal dialog at the shared page position.
namespace dvn::frame {

struct PageDesign {
  QString name;     // object name, e.g. "frmWelcome"
  QString caption;  // window title
  int widthTwips = 0;
  int heightTwips = 0;
  std::int16_t cancelEvent = 1;  // set by the close box: 1 in Stackwell, 3 in Rowkeeper
  bool inTaskBar = true;
};

// "optShapeType", 1 -> "optShapeType(1)": the object name of a control array's element.
QString IndexedName(const QString& name, int index);

class WizardPage : public QDialog {
  Q_OBJECT
 public:
  WizardPage(WizardState& state, const PageDesign& design, QWidget* parent = nullptr);

  // Sets the event and closes the page by code.
  void finish(std::int16_t event);
  // Writes the page's position back to PageTop and PageLeft before it closes.
  void done(int result) override;

 protected:
  struct StandardButtons {
    QPushButton* cmdCancel = nullptr;
    QPushButton* cmdBack = nullptr;
    QPushButton* cmdNext = nullptr;
    QPushButton* cmdFinish = nullptr;
    QFrame* separator = nullptr;
  };
  // Cancel, Back, Next and Finish left to right along the bottom edge under a separator line.
  // Next is the default button (Enter); Cancel answers Escape. The page connects their clicks.
  StandardButtons addStandardButtons();
  // The button Escape clicks; addStandardButtons sets Cancel.
  void setCancelButton(QPushButton* button);

  WizardState& wizard() { return m_state; }
  const PageDesign& design() const { return m_design; }

  // The close box: sets the cancel event. Pages that do more on Cancel extend it.
  virtual void onCloseBox();

  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  WizardState& m_state;
  PageDesign m_design;
  QPushButton* m_cancelButton = nullptr;
};

}  // namespace dvn::frame
