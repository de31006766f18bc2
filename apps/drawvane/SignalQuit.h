#pragma once

#include <QObject>

class QSocketNotifier;

namespace dvn::host {

// Ends the event loop on SIGTERM and SIGINT. The handler only writes to a pipe; the loop reads
// it and quits, so that the program leaves as on any other exit.
class SignalQuit : public QObject {
  Q_OBJECT

 public:
  explicit SignalQuit(QObject* parent = nullptr);
  ~SignalQuit() override;

 private:
  QSocketNotifier* m_notifier = nullptr;
};

}  // namespace dvn::host
