#pragma once

#include <QString>

#include "rowkeeper/RowkeeperState.h"
#include "rowkeeper/pages/RowkeeperPage.h"

class QLineEdit;

namespace dvn::rowkeeper {

// The document file: typed or chosen with the file dialog, and checked to exist.
class frmLocateDoc : public RowkeeperPage {
  Q_OBJECT
 public:
  explicit frmLocateDoc(RowkeeperState& state, QWidget* parent = nullptr);

 private:
  void cmdBrowseClick();
  void cmdNextClick();
  void cmdBackClick();

  RowkeeperState& m_state;
  QLineEdit* m_name = nullptr;
};

// The file dialog's filter: stencils, drawings, all documents.
extern const char* const kDocumentFilter;
// The filter shown first: 1 stencils for DocumentType 0, 2 drawings otherwise.
int DocumentFilterIndex(std::int16_t documentType);
// The typed name as an absolute file name when it names an existing file; empty otherwise.
QString ExistingDocument(const QString& typed);

}  // namespace dvn::rowkeeper
