// Things in a stage that the player touches rather than fights: dialogue
// figures, shops, the ending and pickups. The base gives a box, an image,
// an active flag, two integers for subclasses and a fall under gravity.
#pragma once

#include <cstdint>

#include "platform/platform.h"

class UNIT;
class deer;

class OBJECT {
 public:
  // Results of update, as the stage reads them.
  enum : int32_t { update_nothing = 0, update_pickup = 1, update_modal = 2 };

  OBJECT() = default;
  virtual ~OBJECT() = default;

  virtual void act(deer& player);
  // One fall step, then the touch test: on touch act and give 1, else 0.
  virtual int32_t update(deer& player);
  // The image at (x, y) with transparency, whatever the active flag.
  virtual void draw() const;
  virtual void place(int32_t x, int32_t y, int32_t image, int32_t active);

  // One gravity step; 1 when the move was blocked.
  int32_t fall();
  // 1 when the two boxes overlap as inclusive pixel ranges.
  int32_t touches(const UNIT& unit) const;
  // Moves by whole pixels against the live stage's tile map; 1 when blocked.
  int32_t move(int32_t dx, int32_t dy);

  int32_t amount = 0;  // an item's amount
  int32_t kind = 0;    // an item's kind, a figure's look
  int32_t vspeed = 0;  // pixels per frame, positive upwards
  int32_t height = 0;
  int32_t width = 0;
  kit_handle image = 0;
  int32_t x = 0;  // top-left, stage pixels
  int32_t y = 0;
  int32_t active = 0;

 private:
  int32_t step_left(int32_t& dx);
  int32_t step_right(int32_t& dx);
  int32_t step_up(int32_t& dy);
  int32_t step_down(int32_t& dy);
};

// A pickup of money (kind 0) or of an item kind (kind above 0).
class ITEM : public OBJECT {
 public:
  static constexpr int32_t vanish_age = 420;
  static constexpr int32_t blink_age = 240;

  void act(deer& player) override;
  int32_t update(deer& player) override;
  void draw() const override;
  // For an item the third and fourth values are its kind and amount.
  void place(int32_t x, int32_t y, int32_t kind, int32_t amount) override;

  int32_t age = 0;  // frames since it was placed
};
