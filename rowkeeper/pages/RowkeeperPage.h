#pragma once

#include <QString>
#include <cstdint>

#include "frame/WizardPage.h"

class QLabel;
class QWidget;

// Conventions shared by Rowkeeper's pages: events, the page frame, its picture and its help.
namespace dvn::rowkeeper {

namespace event {
inline constexpr std::int16_t Next = 1;
inline constexpr std::int16_t Branch = 2;  // also Finish on the preview pages
inline constexpr std::int16_t Cancel = 3;
inline constexpr std::int16_t Applied = 14;  // the changes are applied: end now
inline constexpr std::int16_t Back = 4095;
}  // namespace event

// A Rowkeeper page: 6480 x 4455 twips, captioned "Rowkeeper", in the task bar, the close box
// cancels.
frame::PageDesign RowkeeperPageDesign(const QString& name);
// Gives a box or list that shows document or master names the system message font.
void UseMessageFont(QWidget* box);

// A page with the picture panel on the left and the standard buttons at the bottom. Back and
// Next reset the activation beep counter; F1 opens the page's topic of the help book.
class RowkeeperPage : public frame::WizardPage {
  Q_OBJECT
 public:
  // `withPicture` false leaves the picture panel out.
  RowkeeperPage(frame::WizardState& state, const QString& name, std::int32_t helpContext,
                bool withPicture = true, QWidget* parent = nullptr);

 protected:
  // Shows the named picture ("SCREEN1A") in Image1.
  void showPicture(const QString& name);
  // Sets the event and closes the page, for Back and Next.
  void goOn(std::int16_t event);
  // Cancel, Back and Next wired the usual way: Next closes with the event already set.
  StandardButtons addRowkeeperButtons();

  void keyPressEvent(QKeyEvent* event) override;

 private:
  QLabel* m_picture = nullptr;
  std::int32_t m_helpContext;
};

}  // namespace dvn::rowkeeper
