// The game, headless: see game/boot/headless/headless_game.h and the README ("The game").
#include "game/boot/headless/headless_game.h"

int main(int argc, char** argv) {
    const HeadlessGame::Folders folders{GAME_SCENES_DIR, GAME_BATTLE_SCENE_DIR, GAME_RESOURCES_DIR,
                                        GAME_WORLD_DIR,  BATTLE_DATA_DIR,       GAME_CPUAI_DIR};
    return HeadlessGame::Main(argc, argv, folders);
}
