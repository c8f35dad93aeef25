#pragma once

// The player panel's toast: a background picture with a child picture and a
// label pair, shown with a fade and hidden again after a while. The panel
// hands it the elements once, at set-up, and calls Show for every message.
// It sits on an object that stays active (the panel), not on the toast, whose
// object is switched off between messages.
//
// Each Show replaces the earlier toast whole: its hide sequence and fades are
// stopped, so an earlier toast's timer never hides a newer text early.

#include <string>

#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Ui.h"

class MessageToast : public engine::Behaviour {
 public:
  static constexpr double kFadeInSeconds = 0.7;
  static constexpr double kFadeOutSeconds = 0.3;
  static constexpr double kBeginnerShowSeconds = 15;  // while UserLevel is below 2
  static constexpr double kShowSeconds = 5;

  // `background` is the toast's object (an image), `picture` its child image,
  // `text` and `rtlText` the label pair (either may be missing).
  void Bind(engine::Image& background, engine::Image& picture, engine::Label* text, engine::Label* rtlText);

  void Show(const std::string& text, bool shop);
  // Takes the toast away at once when it shows `text` (a hint whose step the
  // player has done); any other toast stays.
  void Withdraw(const std::string& text);

  // The band of this height at the top of the toast's parent (a bar of the
  // screen) that the toast never covers.
  void KeepBelowTop(float height) { keepBelowTop_ = height; }

  // The vertical anchored position for the shop, or for a screen ratio.
  static float VerticalPosition(bool shop, float screenRatio);

 private:
  engine::Sequence ShowAndHide(std::string text, bool shop);
  void StopEarlierToast();

  engine::Handle<engine::Image> background_;
  engine::Handle<engine::Image> picture_;
  engine::Handle<engine::Label> text_;
  engine::Handle<engine::Label> rtlText_;
  engine::SequenceHandle running_;
  std::string shown_;
  float keepBelowTop_ = 0;
};
