#pragma once
// The clipboard as it was, put back when the object goes: a test that pastes, or that runs
// what copies a picture of the screen, leaves to the next test the clipboard it found.

#include <QMimeData>
#include <memory>

namespace testing_support {

class PortapapelesComoEstaba {
public:
    PortapapelesComoEstaba();
    ~PortapapelesComoEstaba();
    PortapapelesComoEstaba(const PortapapelesComoEstaba&) = delete;
    PortapapelesComoEstaba& operator=(const PortapapelesComoEstaba&) = delete;

private:
    // A copy of what the clipboard held; nothing when it was empty.
    std::unique_ptr<QMimeData> antes_;
};

}  // namespace testing_support
