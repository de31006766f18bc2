#pragma once

#include <QListWidget>
#include <QMimeData>
#include <QPointer>
#include <QWidget>
#include <memory>
#include <vector>

#include "host/api/Handles.h"

namespace dvn::host {

// What a master dragged from a stencil window carries: its document's key and its name.
inline constexpr char kMasterMimeType[] = "application/x-drawvane-master";
QMimeData* MasterMimeData(std::uint64_t documentKey, const QString& masterName);

// The masters of a document (a stencil, or a drawing's document stencil) as a grid of named
// previews; a master is dragged from here onto a drawing's page.
class StencilWindow : public QWidget {
  Q_OBJECT

 public:
  // `closesDocument`: closing the window closes the document (a stencil opened on its own).
  StencilWindow(api::DocumentPtr document, bool closesDocument, QWidget* parent = nullptr);

  const api::DocumentPtr& document() const { return m_document; }
  std::uint64_t key() const { return m_key; }
  QListWidget* masters() const { return m_list; }
  // Reads the masters again.
  void reload();

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  api::DocumentPtr m_document;
  std::uint64_t m_key = 0;
  bool m_closesDocument = false;
  QListWidget* m_list = nullptr;
};

// The windows of the stencils the host has open: one each, opened and dismissed as the
// documents are.
class StencilWindows {
 public:
  StencilWindows() = default;
  StencilWindows(const StencilWindows&) = delete;
  StencilWindows& operator=(const StencilWindows&) = delete;
  ~StencilWindows();
  // Throws HostError.
  void sync(api::Application& app);
  std::vector<StencilWindow*> windows() const;

 private:
  std::vector<QPointer<StencilWindow>> m_windows;
};

}  // namespace dvn::host
