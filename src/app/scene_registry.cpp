#include "app/scene_registry.h"

#include "scenes/scenes.h"

namespace cb {

void registerScenes(AppContext& ctx) {
  SceneManager& sm = ctx.engine.scenes();
  // Each scene starts with the sound policy knowing the narration prefix of
  // the app state (narration files begin with it).
  auto prepared = [&ctx](std::function<std::unique_ptr<Scene>()> make) -> SceneFactory {
    return [&ctx, make = std::move(make)] {
      ctx.engine.sound().setNarrationPrefix(ctx.state.soundSuffix);
      return make();
    };
  };
  auto add = [&](const char* id, std::unique_ptr<Scene> (*make)(AppContext&)) {
    sm.registerScene(id, prepared([&ctx, make] { return make(ctx); }));
  };
  add("splash", scenes::makeSplash);
  add("classroom", scenes::makeClassroom);
  add("scenes.nameScreen", scenes::makeNameScreen);
  add("scenes.lettersMain", scenes::makeLettersMain);
  add("scenes.numbersMain", scenes::makeNumbersMain);
  add("scenes.notebook", scenes::makeNotebook);
  // The rooms; each line is switched on when its room is built.
  add("scenes.colouringbook", scenes::makeColouringBook);

  add("scenes.musicroom", scenes::makeMusicRoom);

  add("scenes.window", scenes::makeWindow);

  add("scenes.picture", scenes::makePicture);

  add("scenes.spider", scenes::makeSpider);

  add("scenes.caterpillar", scenes::makeCaterpillar);
  add("scenes.grownups", scenes::makeGrownupsCorner);

  for (char c = 'a'; c <= 'z'; ++c)
    sm.registerScene(std::string("scenes.letters.") + c,
                     prepared([&ctx, c] { return scenes::makeLetterScene(ctx, c); }));
  for (char d = '0'; d <= '9'; ++d)
    sm.registerScene(std::string("scenes.numbers.") + d,
                     prepared([&ctx, d] { return scenes::makeNumberScene(ctx, d); }));
  for (int page = 1; page <= 6; ++page)
    sm.registerScene("dev.glyphs." + std::to_string(page),
                     prepared([&ctx, page] { return scenes::makeGlyphCheck(ctx, page); }));
  // Every place of the app that is not built yet shows the placeholder.
  sm.setFallback(prepared([&ctx] { return scenes::makeComingSoon(ctx); }));
}

}  // namespace cb
