#include "app/GameContent.h"

#include "app/PlaceholderScenes.h"
#include "template/content/PlayframeTemplate.h"

namespace brisko {

engine::Content BuildGameContent() {
  engine::Content content;
  RegisterTemplate(content);
  AddPlaceholderScenes(content);
  return content;
}

}  // namespace brisko
