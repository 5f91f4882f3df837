// The game's controls as the control natives see them: each control index pressed or not, when
// it last went down (so "just pressed" holds for exactly one frame),
// which device gave the last input, and which controls a script disabled, per frame and per
// control group. Keys of the keyboard that the game maps to a control press it too.
#pragma once

#include <cstdint>
#include <vector>

class ControlPad {
  public:
    static constexpr int ControlCount = 360; // the game's input list: 0-359
    static constexpr int GroupCount = 3;     // 0 player, 1 camera, 2 frontend
    enum Device { Keyboard, Controller };

    static bool ValidControl(int control) { return control >= 0 && control < ControlCount; }
    static bool ValidGroup(int group) { return group >= 0 && group < GroupCount; }

    // Between frames, before frame `frame` runs: a control goes down or up, from a device.
    void Press(int control, std::uint64_t frame, Device from);
    void Release(int control, std::uint64_t frame, Device from);
    // A keyboard message: the key's controls follow it and the keyboard is the last input.
    void KeyboardKey(int virtualKey, bool down, std::uint64_t frame);
    // The last input comes from `device` from frame `frame` on; a change is seen in that frame.
    void SetDevice(Device device, std::uint64_t frame);
    Device LastDevice() const { return device_; }
    bool DeviceChanged(std::uint64_t frame) const;

    // What the natives answer during frame `frame`.
    bool Pressed(int control, std::uint64_t frame) const;
    bool JustPressed(int control, std::uint64_t frame) const;
    void Disable(int group, int control, std::uint64_t frame);
    bool Disabled(int group, int control, std::uint64_t frame) const;

    // For the state document: the controls down now, and those disabled in frame `frame`.
    std::vector<int> Down() const;
    std::vector<int> DisabledIn(int group, std::uint64_t frame) const;

  private:
    struct Control {
        bool down = false;
        std::uint64_t downAt = NoFrame; // frame its last press is first seen in
        std::uint64_t disabledIn[GroupCount] = {NoFrame, NoFrame, NoFrame};
        int keysHolding = 0; // keyboard keys down that press it
    };
    static constexpr std::uint64_t NoFrame = ~std::uint64_t{0};
    Control controls_[ControlCount];
    Device device_ = Keyboard; // a PC game starts on the keyboard
    std::uint64_t deviceChangedAt_ = NoFrame;
};
