/*
 * Declares ReadGauge in Public/; Gauge.cpp includes it before anything else.
 */
#pragma once

int32 ReadGauge();
