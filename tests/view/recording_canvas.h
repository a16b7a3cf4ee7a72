// A canvas that only writes down what it is asked to draw.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "view/canvas.h"

namespace orvalen {

inline std::ostream& operator<<(std::ostream& out, ScenePoint p) {
  return out << "(" << p.x << "," << p.y << ")";
}

struct CanvasCall {
  enum Kind { Background, Pen, Brush, Font, MoveTo, LineTo, Polygon, Text };
  Kind kind;
  Rgb color{};                       // Pen, Brush, Font
  std::vector<ScenePoint> points{};  // MoveTo, LineTo, Text: one; Polygon: all
  std::string text{};                // Text
  friend bool operator==(const CanvasCall&, const CanvasCall&) = default;
};

inline std::ostream& operator<<(std::ostream& out, const CanvasCall& call) {
  static const char* const names[] = {"Background", "Pen",    "Brush",   "Font",
                                      "MoveTo",     "LineTo", "Polygon", "Text"};
  out << names[call.kind];
  if (call.kind == CanvasCall::Pen || call.kind == CanvasCall::Brush ||
      call.kind == CanvasCall::Font) {
    out << "(" << int(call.color.Red) << "," << int(call.color.Green) << "," << int(call.color.Blue)
        << ")";
  }
  for (const ScenePoint& p : call.points) out << " " << p;
  if (!call.text.empty()) out << " \"" << call.text << "\"";
  return out;
}

class RecordingCanvas : public Canvas {
 public:
  std::vector<CanvasCall> calls;

  void DrawBackground() override { calls.push_back({CanvasCall::Background}); }
  void SetPenColor(Rgb c) override { calls.push_back({CanvasCall::Pen, c}); }
  void SetBrushColor(Rgb c) override { calls.push_back({CanvasCall::Brush, c}); }
  void SetFontColor(Rgb c) override { calls.push_back({CanvasCall::Font, c}); }
  void MoveTo(ScenePoint p) override { calls.push_back({CanvasCall::MoveTo, {}, {p}}); }
  void LineTo(ScenePoint p) override { calls.push_back({CanvasCall::LineTo, {}, {p}}); }
  void Polygon(std::span<const ScenePoint> points) override {
    calls.push_back({CanvasCall::Polygon, {}, {points.begin(), points.end()}});
  }
  void TextOut(ScenePoint p, std::string_view text) override {
    calls.push_back({CanvasCall::Text, {}, {p}, std::string(text)});
  }
};

// Shorthands for expected calls.
inline CanvasCall PenCall(Rgb c) { return {CanvasCall::Pen, c}; }
inline CanvasCall BrushCall(Rgb c) { return {CanvasCall::Brush, c}; }
inline CanvasCall FontCall(Rgb c) { return {CanvasCall::Font, c}; }
inline CanvasCall MoveToCall(ScenePoint p) { return {CanvasCall::MoveTo, {}, {p}}; }
inline CanvasCall LineToCall(ScenePoint p) { return {CanvasCall::LineTo, {}, {p}}; }
inline CanvasCall PolygonCall(std::vector<ScenePoint> points) {
  return {CanvasCall::Polygon, {}, std::move(points)};
}
inline CanvasCall TextCall(ScenePoint p, std::string text) {
  return {CanvasCall::Text, {}, {p}, std::move(text)};
}

}  // namespace orvalen
