#pragma once
// IProgressBar: what the UI shortcut module needs of the framework's progress bar
// (KeshUIProgressBar, in the media library above this one): its shown value, and setting the
// value with or without running its change handlers.

namespace kesh {

class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual float value() const = 0;
    virtual void Set(float value, bool notify) = 0;
};

}  // namespace kesh
