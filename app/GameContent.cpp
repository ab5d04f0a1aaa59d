#include "app/GameContent.h"

#include "app/PlaceholderScenes.h"

namespace brisko {

engine::Content BuildGameContent() {
  engine::Content content;
  AddPlaceholderScenes(content);
  return content;
}

}  // namespace brisko
