#pragma once
// Factories of the app's scenes, one per source file.
#include <memory>

#include "app/app_context.h"
#include "platform/scene/scene.h"

namespace cb::scenes {

std::unique_ptr<Scene> makeSplash(AppContext& ctx);
// A plain screen for places not built yet, with a way back.
std::unique_ptr<Scene> makeComingSoon(AppContext& ctx);
// The classroom hub and the name screen.
std::unique_ptr<Scene> makeClassroom(AppContext& ctx);
std::unique_ptr<Scene> makeNameScreen(AppContext& ctx);
// Development pages: every glyph with its guide dots ("dev.glyphs.1".."6").
std::unique_ptr<Scene> makeGlyphCheck(AppContext& ctx, int page);
// Letters and numbers: the two menus, the frames of the 26 letter and ten
// number scenes (the letter or digit picks the row), and the notebook.
std::unique_ptr<Scene> makeLettersMain(AppContext& ctx);
std::unique_ptr<Scene> makeNumbersMain(AppContext& ctx);
std::unique_ptr<Scene> makeLetterScene(AppContext& ctx, char letter);
std::unique_ptr<Scene> makeNumberScene(AppContext& ctx, char digit);
std::unique_ptr<Scene> makeNotebook(AppContext& ctx);
// The rooms behind the classroom's doors, one source each under rooms/.
std::unique_ptr<Scene> makeColouringBook(AppContext& ctx);
std::unique_ptr<Scene> makeMusicRoom(AppContext& ctx);
std::unique_ptr<Scene> makeWindow(AppContext& ctx);
std::unique_ptr<Scene> makePicture(AppContext& ctx);
std::unique_ptr<Scene> makeSpider(AppContext& ctx);
std::unique_ptr<Scene> makeCaterpillar(AppContext& ctx);
// The grown-ups' corner (only through the grown-ups' check).
std::unique_ptr<Scene> makeGrownupsCorner(AppContext& ctx);

}  // namespace cb::scenes
