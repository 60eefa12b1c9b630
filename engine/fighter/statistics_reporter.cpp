/*
 * Keeps one process-wide pointer, not owned; each install replaces it, null clears it.
 */
#include "fighter/statistics_reporter.h"

namespace {
StatisticsReporter* g_installed = nullptr;
}

StatisticsReporter* StatisticsReporter::installed() {
    return g_installed;
}

void StatisticsReporter::install(StatisticsReporter* reporter) {
    g_installed = reporter;
}
