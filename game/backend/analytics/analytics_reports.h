#pragma once
// The report operations that screens and services call; the events behind them come with analytics.
#include "platform/kits/store_purchase_kit.h"

class AnalyticsReports {
public:
    AnalyticsReports() = delete;

    // A real-money purchase the platform store completed. Reports nothing yet.
    static void ReportStorePurchase(const platform::kits::StoreProduct& /*product*/) {}
};
