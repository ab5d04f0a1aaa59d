#pragma once

namespace engine {

// What a layout group asks of a child: sizes in canvas units. A negative value means "no
// preference" for a LayoutElement override; flexible sizes share the space left over.
struct LayoutSource {
  virtual ~LayoutSource() = default;
  virtual float MinWidth() const { return 0; }
  virtual float PreferredWidth() const { return 0; }
  virtual float FlexibleWidth() const { return -1; }
  virtual float MinHeight() const { return 0; }
  virtual float PreferredHeight() const { return 0; }
  virtual float FlexibleHeight() const { return -1; }
  // The source with the highest priority on an object wins.
  virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
