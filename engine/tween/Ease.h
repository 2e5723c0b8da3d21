// Easing curves: stateless constexpr function objects mapping progress 0..1 to eased progress.
#pragma once

namespace engine {

// Evaluate clamps progress, then runs the function object that matches the enum value. The objects
// can also be called directly, but they don't clamp, so the caller must then keep t within 0..1.
// In curves start slowly, Out curves end slowly, and InOut curves join a half of each at 0.5. The
// sine curves rest on HalfPiSine; the others are plain polynomials.
enum class Ease {
  Linear,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InSine,
  OutSine,
  InOutSine,
};

namespace ease {

struct Linear {
  constexpr float operator()(float t) const { return t; }
};
struct InQuad {
  constexpr float operator()(float t) const { return t * t; }
};
struct OutQuad {
  constexpr float operator()(float t) const { return t * (2.0f - t); }
};
struct InOutQuad {
  constexpr float operator()(float t) const {
    // Both halves give 0.5 at the joint; t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
    return t < 0.5f ? 2.0f * t * t : 1.0f - 2.0f * (1.0f - t) * (1.0f - t);
  }
};
struct InCubic {
  constexpr float operator()(float t) const { return t * t * t; }
};
struct OutCubic {
  constexpr float operator()(float t) const {
    const float u = 1.0f - t;
    return 1.0f - u * u * u;
  }
};
struct InOutCubic {
  constexpr float operator()(float t) const {
    const float u = 1.0f - t;
    return t < 0.5f ? 4.0f * t * t * t : 1.0f - 4.0f * u * u * u;
  }
};
// Sine curves through a polynomial close to sin/cos on [0, pi/2], so they stay constexpr and identical
// on every machine.
constexpr float HalfPiSine(float t) {
  const float x = t * 1.57079632679f;
  const float x2 = x * x;
  // The Taylor series of sine, nested, up to the x^13 term; the divisors are 2*3, 4*5, 6*7 and so
  // on to 12*13.
  return x *
         (1.0f -
          x2 / 6.0f *
              (1.0f -
               x2 / 20.0f *
                   (1.0f - x2 / 42.0f * (1.0f - x2 / 72.0f * (1.0f - x2 / 110.0f * (1.0f - x2 / 156.0f))))));
}
struct InSine {
  // Equals 1 - cos(t * pi/2), because sin(pi/2 - x) is cos(x).
  constexpr float operator()(float t) const { return 1.0f - HalfPiSine(1.0f - t); }
};
struct OutSine {
  constexpr float operator()(float t) const { return HalfPiSine(t); }
};
struct InOutSine {
  constexpr float operator()(float t) const {
    // Each half is stretched to 0..1 for its curve: t = 0.75 becomes OutSine(0.5), about 0.707,
    // and so about 0.854.
    return t < 0.5f ? 0.5f * InSine{}(2.0f * t) : 0.5f + 0.5f * OutSine{}(2.0f * t - 1.0f);
  }
};

}  // namespace ease

// The curve of an Ease value; progress outside 0..1 is clamped first.
constexpr float Evaluate(Ease curve, float t) {
  t = t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t);
  switch (curve) {
    case Ease::Linear:
      return ease::Linear{}(t);
    case Ease::InQuad:
      return ease::InQuad{}(t);
    case Ease::OutQuad:
      return ease::OutQuad{}(t);
    case Ease::InOutQuad:
      return ease::InOutQuad{}(t);
    case Ease::InCubic:
      return ease::InCubic{}(t);
    case Ease::OutCubic:
      return ease::OutCubic{}(t);
    case Ease::InOutCubic:
      return ease::InOutCubic{}(t);
    case Ease::InSine:
      return ease::InSine{}(t);
    case Ease::OutSine:
      return ease::OutSine{}(t);
    case Ease::InOutSine:
      return ease::InOutSine{}(t);
  }
  // Reached only by a value that is none of the enumerators, which then runs linearly.
  return t;
}

}  // namespace engine
