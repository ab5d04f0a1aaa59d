#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math/Color.h"
#include "engine/core/math/Rect.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class Camera;

// A text label with light markup:
//   <b>bold</b>  <i>italic</i>  <color=#FF8800>orange</color>  <color=red>  <size=48>  <size=150%>
//   <link="privacy">the policy</link>
// A tag it does not know is shown as written. Layout uses TextMetrics; the glyph boxes it computes
// are what link hit tests and the front end use.
class RichText : public Graphic {
 public:
  struct Glyph {
    int offset = 0;  // byte offset of the character in PlainText()
    int length = 1;  // its UTF-8 byte count
    Rect box;        // local space, relative to the pivot
    Color color = Color::White();  // white for the base colour, else the markup's colour
    float fontSize = 0;
    bool bold = false;
    bool italic = false;
    int link = -1;   // index into the links, or -1
    bool visible = true;  // false for spaces and line breaks
  };

  const std::string& Text() const { return text_; }
  void SetText(std::string_view text);
  // Copies `length` characters of `chars` from `start`: no allocation once the text's buffer has
  // grown, for counters set every frame. A null array or a range outside it is refused (logged).
  void SetText(const char* chars, int start, int length);
  // The text with the markup removed.
  const std::string& PlainText();

  float FontSize() const { return fontSize_; }
  // Non-finite or non-positive sizes are refused (logged).
  void SetFontSize(float size);
  TextAnchor Alignment() const { return alignment_; }
  void SetAlignment(TextAnchor alignment);
  bool RichTextEnabled() const { return richText_; }
  void SetRichTextEnabled(bool enabled);
  bool WordWrap() const { return wordWrap_; }
  void SetWordWrap(bool wrap);

  const std::vector<Glyph>& Glyphs();
  int LineCount();
  int LinkCount();
  // The id of a link, "" for an index out of range.
  std::string_view LinkId(int index);
  // The link under a screen point, or -1; the camera is the canvas's (null for overlays).
  int FindLinkAt(const Vector2& screen, const Camera* camera = nullptr);
  // The same at a local point.
  int FindLinkAtLocal(const Vector2& local);
  // FindLinkAt, as the id ("" when none).
  std::string_view LinkIdAt(const Vector2& screen, const Camera* camera = nullptr);

  float PreferredWidth() const override;
  float PreferredHeight() const override;
  void PopulateMesh(UiMesh& mesh) override;

 private:
  struct Link {
    int idOffset = 0, idLength = 0;  // into text_
  };
  void MarkDirty();
  void Parse();
  void Layout();
  void Ensure();
  float MeasureUnwrappedWidth();

  std::string text_;
  std::string plain_;
  std::vector<Glyph> glyphs_;
  std::vector<Link> links_;
  std::vector<int> lineStarts_;
  float fontSize_ = 36.0f;
  TextAnchor alignment_ = TextAnchor::UpperLeft;
  bool richText_ = true;
  bool wordWrap_ = true;
  bool parsed_ = false;
  bool laidOut_ = false;
  Vector2 layoutSize_;
  float preferredHeight_ = 0;
};

}  // namespace engine
