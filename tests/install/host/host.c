/* A small C host built out of tree against an installed battle engine: it creates the engine,
   answers every load with a failure, and waits until the engine reports a refused pack. */
#define _POSIX_C_SOURCE 199309L
#include <battle_core.h>
#include <stdio.h>
#include <time.h>

static int failEveryLoad(int type_code, const char* path, int priority, void** data_out, int* size_out) {
    (void)type_code;
    (void)path;
    (void)priority;
    *data_out = NULL;
    *size_out = 0;
    return 1;
}

int main(void) {
    const struct timespec pause = {0, 1000000};
    BattleCoreResourceDiagnostic diagnostic;
    int found = 0;
    BattleCoreEngineCreate();
    BattleCoreRegisterInterface(0);
    BattleCoreSetLoadResourceCallback(failEveryLoad);
    BattleCoreEngineRequestMode(4); /* initialisation: the common packs */
    for (int i = 0; i < 5000 && !found; ++i) {
        BattleCoreEngineUpdate(0, 0, 1.0f / 60.0f);
        found = BattleCoreResourcePollDiagnostic(&diagnostic) &&
                diagnostic.kind == BATTLECORE_RESOURCE_PACK_REFUSED;
        if (!found) nanosleep(&pause, NULL);
    }
    BattleCoreEngineRequestMode(-1);
    BattleCoreStopResourceRequests();
    BattleCoreEngineDestroy();
    BattleCoreUnregisterInterface();
    if (!found) {
        fprintf(stderr, "host: the engine reported no refused pack\n");
        return 1;
    }
    printf("host: pack \"%s\" refused: %s\n", diagnostic.path, diagnostic.reason);
    return 0;
}
