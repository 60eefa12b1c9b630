/*
 * Polls the download and runs its finishing step before reporting done.
 */
#include "game/data/bundle_fetch_operation.h"

bool BundleFetchOperation::Update() {
    if (done_) return false;
    if (!DownloadIsDone()) return true;
    FinishDownload();
    done_ = true;
    return false;
}
