// Sound effects and music, synthesised: oscillators, filtered noise, plucked
// strings and envelopes. Effects share one loudness; music and the reel's
// ratchet are rendered round a circle, so the end runs into the start.

#include <sndfile.h>

#include <array>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "Generator.h"
#include "Style.h"

namespace gen {

namespace {

constexpr double kRate = assets::kSampleRate;
constexpr double kTwoPi = 2 * M_PI;

// Effects peak at their loudest 50 ms at this level, then a soft limiter
// keeps every sample under the ceiling (both as a fraction of full scale).
constexpr double kEffectLoudness = 0.18;  // about -15 dBFS short-term RMS
constexpr double kCeiling = 0.84;         // -1.5 dBFS
constexpr double kMusicPeak = 0.6;

using Buffer = std::vector<float>;

// RBJ biquad, direct form I.
struct Biquad {
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0, x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  static Biquad BandPass(double f, double q) {
    const double w = kTwoPi * f / kRate, alpha = std::sin(w) / (2 * q), a0 = 1 + alpha;
    Biquad b;
    b.b0 = alpha / a0, b.b1 = 0, b.b2 = -alpha / a0, b.a1 = -2 * std::cos(w) / a0, b.a2 = (1 - alpha) / a0;
    return b;
  }
  static Biquad LowPass(double f, double q = 0.707) {
    const double w = kTwoPi * f / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad b;
    b.b0 = (1 - c) / 2 / a0, b.b1 = (1 - c) / a0, b.b2 = (1 - c) / 2 / a0, b.a1 = -2 * c / a0, b.a2 = (1 - alpha) / a0;
    return b;
  }
  static Biquad HighPass(double f, double q = 0.707) {
    const double w = kTwoPi * f / kRate, alpha = std::sin(w) / (2 * q), c = std::cos(w), a0 = 1 + alpha;
    Biquad b;
    b.b0 = (1 + c) / 2 / a0, b.b1 = -(1 + c) / a0, b.b2 = (1 + c) / 2 / a0, b.a1 = -2 * c / a0, b.a2 = (1 - alpha) / a0;
    return b;
  }
  double operator()(double x) {
    const double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1, x1 = x, y2 = y1, y1 = y;
    return y;
  }
};

double Env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Adds a band of filtered noise shaped by an envelope, starting at `at` s.
void Noise(Buffer& out, Rand& rnd, double at, double length, double f, double q, double attack, double decay,
           double gain) {
  Biquad bp = Biquad::BandPass(f, q);
  const long start = std::lround(at * kRate);
  const long n = std::lround(length * kRate);
  for (long i = 0; i < n && start + i < static_cast<long>(out.size()); ++i) {
    const double t = i / kRate;
    out[start + i] += static_cast<float>(gain * Env(t, attack, decay) * bp(rnd.Range(-1, 1)));
  }
}

// Adds a sine gliding from f0 to f1 with an envelope.
void Tone(Buffer& out, double at, double length, double f0, double f1, double attack, double decay, double gain,
          const std::vector<double>& partials = {1.0}) {
  const long start = std::lround(at * kRate);
  const long n = std::lround(length * kRate);
  double phase = 0;
  for (long i = 0; i < n && start + i < static_cast<long>(out.size()); ++i) {
    const double t = i / kRate;
    const double f = f0 * std::pow(f1 / f0, std::min(1.0, t / length));
    phase += kTwoPi * f / kRate;
    double v = 0;
    for (std::size_t k = 0; k < partials.size(); ++k) v += std::sin(phase * (k + 1)) * partials[k];
    out[start + i] += static_cast<float>(gain * Env(t, attack, decay) * v);
  }
}

// Inharmonic partials, each with its own decay: bells and coins.
void Ping(Buffer& out, double at, double f, const std::vector<std::array<double, 3>>& partials, double gain) {
  const long start = std::lround(at * kRate);
  for (long i = 0; start + i < static_cast<long>(out.size()); ++i) {
    const double t = i / kRate;
    double v = 0;
    for (const auto& p : partials) v += p[1] * std::sin(kTwoPi * f * p[0] * t) * std::exp(-t / p[2]);
    out[start + i] += static_cast<float>(gain * std::min(1.0, t / 0.001) * v);
  }
}

// A splash: a low thump of noise, a bright spray and scattered drops.
void Splash(Buffer& out, Rand& rnd, double size) {
  const double len = out.size() / kRate;
  Noise(out, rnd, 0, len, 300 + 200 * (1 - size), 0.7, 0.004, 0.05 + 0.12 * size, 1.6);
  Noise(out, rnd, 0.01, len, 2200, 0.6, 0.01, 0.06 + 0.1 * size, 0.9);
  Noise(out, rnd, 0.02, len, 5000, 0.9, 0.02, 0.05 + 0.08 * size, 0.4);
  const int drops = static_cast<int>(6 + 14 * size);
  for (int i = 0; i < drops; ++i) {
    const double at = rnd.Range(0.05, len * 0.8);
    const double f = rnd.Range(700, 1800);
    Tone(out, at, 0.05, f, f * 1.8, 0.002, 0.015, rnd.Range(0.08, 0.2));
  }
}

void Breath(Buffer& out, Rand& rnd, double at, double length, double f, double gain) {
  Biquad lp = Biquad::LowPass(f, 0.9), hp = Biquad::HighPass(200);
  const long start = std::lround(at * kRate), n = std::lround(length * kRate);
  for (long i = 0; i < n && start + i < static_cast<long>(out.size()); ++i) {
    const double t = double(i) / n;
    const double env = std::pow(std::sin(M_PI * t), 1.6);
    out[start + i] += static_cast<float>(gain * env * hp(lp(rnd.Range(-1, 1))));
  }
}

Buffer Effect(const assets::Clip& clip) {
  Buffer out(static_cast<std::size_t>(clip.Samples()), 0.0f);
  Rand rnd(static_cast<std::uint64_t>(clip.recipe) * 104729 + 7);
  switch (clip.recipe) {
    case 0:  // "Tap": a dry click
      Noise(out, rnd, 0, 0.03, 3200, 1.2, 0.0005, 0.004, 1.2);
      Tone(out, 0, 0.05, 1900, 1500, 0.0005, 0.01, 0.6);
      break;
    case 1:  // "MenuClick": softer and lower
      Tone(out, 0, 0.06, 950, 700, 0.001, 0.018, 0.8);
      Noise(out, rnd, 0, 0.03, 1500, 0.8, 0.001, 0.006, 0.3);
      break;
    case 2:  // "AddCoins": a coin jingle
      for (double at : {0.0, 0.07, 0.15, 0.25, 0.33}) {
        Ping(out, at, rnd.Range(1900, 2300), {{{1, 1, 0.12}, {1.52, 0.6, 0.09}, {2.41, 0.4, 0.06}, {3.3, 0.2, 0.04}}},
             0.5);
      }
      break;
    case 3:  // "Accept": a rising pair
      Tone(out, 0, 0.22, 523.25, 523.25, 0.005, 0.12, 0.6, {1, 0.3, 0.15});
      Tone(out, 0.14, 0.36, 783.99, 783.99, 0.005, 0.16, 0.7, {1, 0.3, 0.15});
      break;
    case 4: {  // "LevelUp": a short fanfare
      const double notes[] = {523.25, 659.25, 783.99, 1046.5};
      for (int i = 0; i < 4; ++i) {
        const double at = i * 0.12, len = i == 3 ? 1.45 : 0.3;
        Tone(out, at, len, notes[i], notes[i], 0.01, i == 3 ? 0.45 : 0.12, 0.45, {1, 0.5, 0.35, 0.2, 0.1});
      }
      Tone(out, 0.36, 1.2, 659.25, 659.25, 0.02, 0.4, 0.25, {1, 0.4, 0.2});
      break;
    }
    case 5: Splash(out, rnd, 1.0); break;   // "FishSplash"
    case 6: Splash(out, rnd, 0.6); break;   // "WaterSplash"
    case 7: Splash(out, rnd, 0.25); break;  // "Water2"
    case 8:                                 // "Breathing": in, then out
      Breath(out, rnd, 0.05, 0.8, 1800, 1.0);
      Breath(out, rnd, 1.0, 0.95, 900, 1.1);
      break;
    case 9: {  // "DragWood": a wooden scrape ending in a knock
      Biquad bp = Biquad::BandPass(650, 1.6);
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        const double rough = 0.6 + 0.4 * std::sin(kTwoPi * 38 * t) * std::sin(kTwoPi * 11 * t);
        out[i] += static_cast<float>(1.4 * rough * std::sin(M_PI * std::min(1.0, t / 0.3)) * bp(rnd.Range(-1, 1)));
      }
      Tone(out, 0.27, 0.08, 220, 180, 0.001, 0.02, 0.8, {1, 0.5, 0.3});
      break;
    }
    case 10: Splash(out, rnd, 0.45); break;  // sndSplash: the cast lands
    case 11:                                 // sndBell: the bite bell
      Ping(out, 0, 1480, {{{1, 1, 0.5}, {2.76, 0.5, 0.25}, {5.4, 0.25, 0.12}, {8.93, 0.12, 0.06}}}, 0.6);
      Ping(out, 0.16, 1480, {{{1, 0.7, 0.4}, {2.76, 0.35, 0.2}, {5.4, 0.2, 0.1}}}, 0.5);
      break;
    case 12:  // sndPoplavok: the float dips
      Tone(out, 0, 0.2, 640, 210, 0.002, 0.05, 1.0);
      Noise(out, rnd, 0, 0.1, 1200, 1.0, 0.002, 0.02, 0.4);
      break;
    case 13: {  // sndFriktion: the drag gives line
      Biquad bp = Biquad::BandPass(2600, 4);
      double phase = 0;
      for (std::size_t i = 0; i < out.size(); ++i) {
        const double t = i / kRate;
        const double env = std::min(1.0, t / 0.05) * std::min(1.0, (out.size() / kRate - t) / 0.15);
        phase += kTwoPi * (1050 + 120 * t) / kRate;
        const double ratchet = std::pow(0.5 + 0.5 * std::sin(kTwoPi * 46 * t), 6);
        out[i] += static_cast<float>(env * (0.35 * std::sin(phase) * (0.6 + 0.4 * ratchet) +
                                            0.8 * ratchet * bp(rnd.Range(-1, 1))));
      }
      break;
    }
    case 14: {  // sndReel: a ratchet over the gears' whir, round a circle so the loop is seamless
      const int clicks = 12;
      const std::size_t n = out.size();
      std::vector<double> whir(n);
      for (double& v : whir) v = rnd.Range(-1, 1);
      Biquad bp = Biquad::BandPass(900, 1.5);
      for (double v : whir) bp(v);  // one turn to settle, so the filter's state wraps
      for (std::size_t i = 0; i < n; ++i) {
        const double gear = 0.75 + 0.25 * std::sin(kTwoPi * clicks * 2 * i / static_cast<double>(n));
        out[i] += static_cast<float>(0.5 * gear * bp(whir[i]));
      }
      for (int c = 0; c < clicks; ++c) {
        Buffer click(static_cast<std::size_t>(0.03 * kRate), 0.0f);
        Noise(click, rnd, 0, 0.03, 3000, 2.0, 0.0003, 0.003, 1.0);
        Tone(click, 0, 0.03, 2400, 2200, 0.0003, 0.004, 0.4);
        const std::size_t at = n * c / clicks;
        for (std::size_t i = 0; i < click.size(); ++i) out[(at + i) % n] += click[i];
      }
      break;
    }
    default:
      throw std::runtime_error(clip.name + ": no such effect recipe");
  }
  return out;
}

// -- Music -----------------------------------------------------------------

struct Mood {
  double root;                   // Hz of the key's tonic
  bool minor;
  std::array<int, 4> chords;     // scale degrees, one chord per bar, repeated
  double pluckGain, bassGain, padGain, fluteGain;
  int pattern;                   // the guitar's picking pattern
  double brightness;             // the pluck's damping: higher is brighter
};

constexpr Mood kMoods[] = {
    {196.00, false, {0, 4, 5, 3}, 0.5, 0.35, 0.12, 0.22, 0, 0.6},  // day at the water: G major, easy
    {220.00, false, {0, 3, 4, 0}, 0.5, 0.4, 0.10, 0.18, 1, 0.55},  // base: A major, homely
    {174.61, false, {0, 5, 1, 4}, 0.55, 0.4, 0.08, 0.2, 2, 0.7},   // market: F major, busy
    {146.83, false, {0, 3, 0, 4}, 0.45, 0.3, 0.16, 0.0, 1, 0.45},  // home: D major, slow and warm
    {233.08, false, {0, 4, 5, 4}, 0.55, 0.4, 0.08, 0.2, 2, 0.7},   // shop: B flat major, bright
    {164.81, true, {0, 5, 3, 6}, 0.5, 0.35, 0.12, 0.18, 0, 0.55},  // map: E minor, a journey
    {130.81, true, {0, 5, 3, 4}, 0.35, 0.25, 0.18, 0.1, 3, 0.35},  // night: C minor, soft
};

double Degree(const Mood& m, int degree, int octave = 0) {
  static constexpr int kMajor[] = {0, 2, 4, 5, 7, 9, 11};
  static constexpr int kMinor[] = {0, 2, 3, 5, 7, 8, 10};
  const int* scale = m.minor ? kMinor : kMajor;
  octave += degree / 7;
  degree %= 7;
  return m.root * std::pow(2.0, (scale[degree] + 12 * octave) / 12.0);
}

// Adds a note into a circular buffer: whatever runs past the end sounds at the start.
void AddRound(Buffer& out, const Buffer& note, std::size_t at) {
  const std::size_t n = out.size();
  for (std::size_t i = 0; i < note.size(); ++i) out[(at + i) % n] += note[i];
}

Buffer Pluck(Rand& rnd, double f, double seconds, double brightness, double gain) {
  const std::size_t period = std::max<std::size_t>(2, static_cast<std::size_t>(std::lround(kRate / f)));
  std::vector<double> line(period);
  double prev = 0;
  for (double& v : line) {
    const double x = rnd.Range(-1, 1);
    v = prev + (x - prev) * (0.35 + 0.5 * brightness);  // a softer pick than white noise
    prev = v;
  }
  Buffer out(static_cast<std::size_t>(seconds * kRate));
  const double decay = 0.9965 + 0.003 * (1 - brightness) * 0.1;
  std::size_t k = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const std::size_t j = (k + 1) % period;
    const double v = line[k];
    line[k] = decay * 0.5 * (line[k] + line[j]);
    k = j;
    const double fade = std::min(1.0, (out.size() - i) / (0.05 * kRate));
    out[i] = static_cast<float>(gain * v * fade);
  }
  return out;
}

Buffer Pad(double f, double seconds, double gain) {
  Buffer out(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double env = std::sin(M_PI * t / seconds);
    const double v = std::sin(kTwoPi * f * t) + 0.3 * std::sin(kTwoPi * f * 2.003 * t) + 0.15 * std::sin(kTwoPi * f * 3.01 * t);
    out[i] = static_cast<float>(gain * env * env * v);
  }
  return out;
}

Buffer Flute(Rand& rnd, double f, double seconds, double gain) {
  Buffer out(static_cast<std::size_t>(seconds * kRate));
  Biquad breath = Biquad::BandPass(f * 2, 2);
  double phase = 0;
  for (std::size_t i = 0; i < out.size(); ++i) {
    const double t = i / kRate;
    const double env = std::min(1.0, t / 0.06) * std::min(1.0, (seconds - t) / 0.12);
    const double vib = 1 + 0.004 * std::sin(kTwoPi * 5.2 * t) * std::min(1.0, t / 0.3);
    phase += kTwoPi * f * vib / kRate;
    const double v = std::sin(phase) + 0.12 * std::sin(2 * phase) + 0.25 * breath(rnd.Range(-1, 1));
    out[i] = static_cast<float>(gain * env * v);
  }
  return out;
}

Buffer Music(const assets::Clip& clip) {
  const Mood& m = kMoods[clip.recipe];
  Buffer out(static_cast<std::size_t>(clip.Samples()), 0.0f);
  Rand rnd(static_cast<std::uint64_t>(clip.recipe) * 7777 + 1);
  const double beat = 60.0 / clip.bpm;
  const std::size_t beatSamples = static_cast<std::size_t>(std::lround(beat * kRate));
  // Picking patterns: which chord tone (0 root .. 3 octave) sounds on each eighth.
  static constexpr int kPatterns[4][8] = {
      {0, 2, 1, 2, 3, 2, 1, 2}, {0, 1, 2, 3, 2, 1, 2, 1}, {0, 2, 3, 2, 1, 2, 3, 2}, {0, -1, 2, -1, 1, -1, 2, -1}};
  int melodyDegree = 4;
  for (int bar = 0; bar < clip.bars; ++bar) {
    const int chord = m.chords[bar % 4];
    const std::size_t barStart = static_cast<std::size_t>(bar) * 4 * beatSamples;
    const double tones[4] = {Degree(m, chord), Degree(m, chord + 2), Degree(m, chord + 4), Degree(m, chord, 1)};
    for (int e = 0; e < 8; ++e) {
      const int which = kPatterns[m.pattern][e];
      if (which < 0) continue;
      const double accent = e % 2 == 0 ? 1.0 : 0.75;
      AddRound(out, Pluck(rnd, tones[which], 2.2, m.brightness, m.pluckGain * accent), barStart + e * beatSamples / 2);
    }
    // Bass on beats one and three.
    for (int b : {0, 2}) {
      AddRound(out, Pluck(rnd, Degree(m, chord, -1) * (b == 2 && bar % 2 ? 1.5 : 1.0), 2.0, 0.25, m.bassGain),
               barStart + b * beatSamples);
    }
    if (m.padGain > 0) {
      for (int k = 0; k < 3; ++k) {
        AddRound(out, Pad(tones[k] * 0.5, 4 * beat + 0.6, m.padGain / 3), barStart);
      }
    }
    // A simple tune over the middle of the loop: a walk over the scale that
    // leans on the chord, resting every fourth bar.
    if (m.fluteGain > 0 && bar % 4 != 3 && bar >= 4 && bar < clip.bars - 2) {
      for (int n = 0; n < 4; ++n) {
        const double len = n == 3 ? 1.8 * beat : 0.9 * beat;
        const int step = static_cast<int>(rnd.Range(-2, 2.99));
        melodyDegree = std::clamp(melodyDegree + step, 2, 11);
        if (n == 0) melodyDegree = chord + (melodyDegree > chord + 5 ? 7 : 4);
        AddRound(out, Flute(rnd, Degree(m, melodyDegree, 1), len, m.fluteGain), barStart + n * beatSamples);
      }
    }
  }
  // A gentle low-pass over the whole mix, run twice round the circle so its
  // state at the start equals its state at the end.
  Biquad lp = Biquad::LowPass(m.minor ? 3500 : 5000, 0.6);
  for (float v : out) lp(v);
  Buffer filtered(out.size());
  for (std::size_t i = 0; i < out.size(); ++i) filtered[i] = static_cast<float>(lp(out[i]));
  return filtered;
}

void Normalise(Buffer& b, bool effect) {
  double peak = 0;
  for (float v : b) peak = std::max(peak, static_cast<double>(std::fabs(v)));
  if (peak <= 0) throw std::runtime_error("silent clip");
  if (!effect) {
    for (float& v : b) v = static_cast<float>(v / peak * kMusicPeak);
    return;
  }
  // Loudest 50 ms of the effect to the common level, then the soft limiter.
  const std::size_t window = static_cast<std::size_t>(0.05 * kRate);
  double loudest = 0, sum = 0;
  for (std::size_t i = 0; i < b.size(); ++i) {
    sum += double(b[i]) * b[i];
    if (i >= window) sum -= double(b[i - window]) * b[i - window];
    const double n = static_cast<double>(std::min(i + 1, window));
    loudest = std::max(loudest, std::sqrt(std::max(0.0, sum) / n));
  }
  const double gain = kEffectLoudness / loudest;
  for (float& v : b) v = static_cast<float>(kCeiling * std::tanh(v * gain / kCeiling));
}

// Ogg pages carry a CRC over the page with the CRC field zeroed.
std::uint32_t OggCrc(const unsigned char* data, std::size_t size) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t r = i << 24;
      for (int k = 0; k < 8; ++k) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < size; ++i) crc = (crc << 8) ^ table[((crc >> 24) & 0xFF) ^ data[i]];
  return crc;
}

// libsndfile picks the stream's serial number from the clock; a fixed one
// makes the file the same bytes on every run.
void FixSerial(const std::filesystem::path& file, std::uint32_t serial) {
  std::vector<unsigned char> bytes;
  {
    std::ifstream in(file, std::ios::binary);
    bytes.assign(std::istreambuf_iterator<char>(in), {});
  }
  std::size_t at = 0;
  while (at + 27 <= bytes.size()) {
    if (std::memcmp(&bytes[at], "OggS", 4) != 0) throw std::runtime_error(file.string() + ": not an Ogg page");
    const std::size_t segments = bytes[at + 26];
    if (at + 27 + segments > bytes.size()) break;
    std::size_t body = 0;
    for (std::size_t s = 0; s < segments; ++s) body += bytes[at + 27 + s];
    const std::size_t size = 27 + segments + body;
    if (at + size > bytes.size()) throw std::runtime_error(file.string() + ": cut-off Ogg page");
    for (int k = 0; k < 4; ++k) bytes[at + 14 + k] = static_cast<unsigned char>(serial >> (8 * k));
    std::memset(&bytes[at + 22], 0, 4);
    const std::uint32_t crc = OggCrc(&bytes[at], size);
    for (int k = 0; k < 4; ++k) bytes[at + 22 + k] = static_cast<unsigned char>(crc >> (8 * k));
    at += size;
  }
  std::ofstream(file, std::ios::binary | std::ios::trunc).write(reinterpret_cast<const char*>(bytes.data()),
                                                                 static_cast<std::streamsize>(bytes.size()));
}

}  // namespace

std::vector<float> Synthesise(const assets::Clip& clip) {
  Buffer b = clip.kind == assets::ClipKind::Music ? Music(clip) : Effect(clip);
  Normalise(b, clip.kind != assets::ClipKind::Music);
  return b;
}

void WriteOgg(const std::filesystem::path& file, const std::vector<float>& samples) {
  SF_INFO info{};
  info.samplerate = assets::kSampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* sf = sf_open(file.c_str(), SFM_WRITE, &info);
  if (sf == nullptr) throw std::runtime_error(file.string() + ": " + sf_strerror(nullptr));
  double quality = 0.5;
  sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &quality, sizeof quality);
  // The encoder takes modest blocks: one very large write overruns it.
  constexpr std::size_t kBlock = 4096;
  std::size_t written = 0;
  while (written < samples.size()) {
    const auto n = static_cast<sf_count_t>(std::min(kBlock, samples.size() - written));
    if (sf_writef_float(sf, samples.data() + written, n) != n) break;
    written += static_cast<std::size_t>(n);
  }
  sf_close(sf);
  if (written != samples.size()) throw std::runtime_error(file.string() + ": short write");
  std::uint32_t serial = 2166136261u;
  for (unsigned char c : file.filename().string()) serial = (serial ^ c) * 16777619u;
  FixSerial(file, serial);
}

}  // namespace gen
