/*
 * Lets the user type or browse for the document to edit and stores its name in the shared wizard
 * state. The text field is the working copy: browsing changes just the field, and the state is
 * written on leaving by Next or Back. Next insists on an existing file, while Back accepts
 * whatever is typed.
 */
#include "frmLocateDoc.h"

#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/FileDialog.h"
#include "frame/MessageBox.h"
#include "frame/Twips.h"
#include "frame/dvnInterface.h"
#include "rowkeeper/Texts.h"

namespace dvn::rowkeeper {

const char* const kDocumentFilter =
    "Drawvane Stencils(*.dvs)|*.dvs|Drawvane Drawings(*.dvg)|*.dvg|All Drawvane "
    "Documents(*.dv*)|*.dv*";

int DocumentFilterIndex(std::int16_t documentType) {
  // The filter index counts from 1, so DocumentType 1, another drawing, gives 2 and opens on the
  // *.dvg entry.
  return documentType == 0 ? 1 : 2;
}

QString ExistingDocument(const QString& typed) {
  if (typed.isEmpty()) return QString();
  const QFileInfo file(typed);
  // isFile is false for a folder, so a folder name is refused like a missing file. A relative name
  // is resolved against the current directory: "a.dvs" in C:/work becomes "C:/work/a.dvs".
  return file.isFile() ? file.absoluteFilePath() : QString();
}

frmLocateDoc::frmLocateDoc(RowkeeperState& state, QWidget* parent)
    : RowkeeperPage(state.wizard, "frmLocateDoc", 3, true, parent), m_state(state) {
  showPicture("SCREEN1B");

  auto* intro = new QLabel(
      "Choose the Drawvane stencil or drawing that contains the shapes you want to edit.", this);
  intro->setObjectName("Label2");
  intro->setWordWrap(true);
  intro->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  intro->setGeometry(frame::TwipsRect(2280, 240, 4020, 840));

  auto* label = new QLabel("Document Name:", this);
  label->setObjectName("Label1");
  label->setGeometry(frame::TwipsRect(2280, 1320, 4020, 255));

  m_name = new QLineEdit(m_state.DocumentName, this);
  m_name->setObjectName("txtDocName");
  m_name->setGeometry(frame::TwipsRect(2280, 1620, 4020, 315));
  UseMessageFont(m_name);
  label->setBuddy(m_name);

  auto* browse = new QPushButton("B&rowse...", this);
  browse->setObjectName("cmdBrowse");
  browse->setGeometry(frame::TwipsRect(5085, 2040, 1215, 375));
  connect(browse, &QPushButton::clicked, this, [this] { cmdBrowseClick(); });

  // The buttons are wired here and not by addRowkeeperButtons, because Back has to store the typed
  // name before the page closes.
  const auto buttons = addStandardButtons();
  buttons.cmdFinish->setEnabled(false);
  connect(buttons.cmdCancel, &QPushButton::clicked, this, [this] { finish(event::Cancel); });
  connect(buttons.cmdBack, &QPushButton::clicked, this, [this] { cmdBackClick(); });
  connect(buttons.cmdNext, &QPushButton::clicked, this, [this] { cmdNextClick(); });
}

void frmLocateDoc::cmdBrowseClick() {
  frame::OpenFileRequest request;
  request.filter = kDocumentFilter;
  request.filterIndex = DocumentFilterIndex(m_state.DocumentType);
  request.fileName = m_name->text();
  const QString chosen = frame::FileDialog::getOpenFileName(this, request);
  // A cancelled dialog leaves the name as it was.
  if (!chosen.isEmpty()) m_name->setText(chosen);
}

void frmLocateDoc::cmdNextClick() {
  const QString document = ExistingDocument(m_name->text());
  if (document.isEmpty()) {
    frame::ShowMessage(Text(2), frame::msg::Exclamation);
    // The page stays open with the typed text in place, and the stored name is unchanged.
    return;
  }
  m_state.DocumentName = document;
  goOn(event::Next);
}

void frmLocateDoc::cmdBackClick() {
  // Stored unchecked, so that a page built later from this state shows the same text again, even
  // if it names no file.
  m_state.DocumentName = m_name->text();
  goOn(event::Back);
}

}  // namespace dvn::rowkeeper
