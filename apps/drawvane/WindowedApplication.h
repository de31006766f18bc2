/*
 * Wraps an engine and passes calls through to it, except that minimizing state and restoring are
 * taken from a widget when one is set. The widget can be set after construction and may disappear
 * first; both calls then fall back to the engine.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "host/api/Application.h"

namespace dvn::host {

// The engine as served with a window: the host's main window is the one the activation
// handler asks about and restores. Everything else is the engine's.
class WindowedApplication : public api::Application {
 public:
  // The engine must not be null, since the forwarding calls use it unchecked.
  explicit WindowedApplication(api::ApplicationPtr engine) : m_engine(std::move(engine)) {}
  // Takes no ownership; null returns both window calls to the engine.
  void setWindow(QWidget* window) { m_window = window; }

  api::DocumentsPtr Documents() override { return m_engine->Documents(); }
  api::DocumentPtr ActiveDocument() override { return m_engine->ActiveDocument(); }
  api::WindowPtr ActiveWindow() override { return m_engine->ActiveWindow(); }
  api::PagePtr ActivePage() override { return m_engine->ActivePage(); }
  double Version() override { return m_engine->Version(); }
  bool ScreenUpdating() override { return m_engine->ScreenUpdating(); }
  void SetScreenUpdating(bool on) override { m_engine->SetScreenUpdating(on); }
  std::int16_t AlertResponse() override { return m_engine->AlertResponse(); }
  void SetAlertResponse(std::int16_t answer) override { m_engine->SetAlertResponse(answer); }
  bool EventsEnabled() override { return m_engine->EventsEnabled(); }
  void SetEventsEnabled(bool on) override { m_engine->SetEventsEnabled(on); }
  std::int16_t WindowHandle() override { return m_engine->WindowHandle(); }
  std::int32_t WindowHandle32() override { return m_engine->WindowHandle32(); }
  api::EventListPtr EventList() override { return m_engine->EventList(); }
  std::string FormatResult(const std::string& value, int unitsIn, int unitsOut,
                           const std::string& format) override {
    return m_engine->FormatResult(value, unitsIn, unitsOut, format);
  }
  bool WindowMinimized() override;
  void RestoreWindow() override;
  // Goes to the engine even when a window is set, unlike RestoreWindow.
  void Activate() override { m_engine->Activate(); }

 private:
  api::ApplicationPtr m_engine;
  // Becomes null when the widget is destroyed, so no call reaches a deleted window.
  QPointer<QWidget> m_window;
};

}  // namespace dvn::host
