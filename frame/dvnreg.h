#pragma once

#include <QString>
#include <cstdint>

#include "host/api/Handles.h"

// The connection to the host: finding it, starting it, and remembering the instance.
namespace dvn::frame {

// The host application of this run; every host call of the program goes through it.
api::ApplicationPtr& HostApp();

// Action 1 copies the registration value into `value`, action 2 stores `value`.
void DvnWindowHandle(int action, std::int16_t& value);
std::int16_t GetRegisteredHandle();
bool IsRegistered();
void SetRegisteredHandle(std::int16_t value);

bool dwaCreateGIO();  // starts a new host through the locator
bool dwaGetGIO();     // attaches to the running host
bool IsHostAlive();
// 2 attached, 3 started, 5 neither, 6 already registered.
std::int16_t AttachOrStartHost(bool mayAttach, bool mayStart);
void dwaReleaseGIO();
void dwaUnRegisterGIO();
// 7 the host is available (attached or started), 5 not.
std::int16_t EnsureHost();
// 7 connected, 8 declined, 9 not running and not allowed to start, 5 starting failed.
std::int16_t ConnectHostInteractive(bool allowStart, const QString& question,
                                    const QString& questionTitle, const QString& failureTitle,
                                    const QString& failureText);
// 1 ready, 8 in place, 2 starting failed, 5 declined, 7 not running and not allowed, 0 other.
std::int16_t ConnectToHost(bool allowStart, const QString& question, const QString& questionTitle,
                           const QString& failureTitle, const QString& failureText);

}  // namespace dvn::frame
