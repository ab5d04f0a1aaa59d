#include "app/GameContent.h"

#include "app/PlaceholderScenes.h"
#include "template/content/PlayframeTemplate.h"
#include "template/content/TemplateShowcase.h"

namespace brisko {

engine::Content BuildGameContent() {
  engine::Content content;
  RegisterTemplate(content);
  AddPlaceholderScenes(content);
  AddTemplateShowcaseScene(content);
  return content;
}

}  // namespace brisko
