#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

#include "frame/WizardPage.h"

// Two pages of a sample wizard built on the frame, as the programs build theirs.
namespace dvn::frame::sample {

struct SampleOptions {
  QString size;
  int colour = 0;
  QList<int> items;
  int unit = 0;
  QString file;
  QString more;  // shape and tags chosen in the dialog of the second page
};

// A number left without a unit gets " in.", as the option pages do on focus-out.
QString WithUnit(const QString& text);

class frmFirst : public WizardPage {
 public:
  frmFirst(WizardState& state, SampleOptions& options);

 private:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void next();

  SampleOptions& m_options;
  QLineEdit* m_size;
  QRadioButton* m_colours[2];
};

// A modal dialog the second page opens: two tabs, a combo box and a list on the second tab.
class frmMore : public QDialog {
 public:
  frmMore(SampleOptions& options, QWidget* parent);
};

class frmSecond : public WizardPage {
 public:
  frmSecond(WizardState& state, SampleOptions& options);

 private:
  SampleOptions& m_options;
  QListWidget* m_items;
  QComboBox* m_unit;
};

}  // namespace dvn::frame::sample
