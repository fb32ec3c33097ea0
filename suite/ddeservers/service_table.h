#pragma once
// The service and topic pairs the suite's applications answer over DDE.
#include <string>
#include <vector>

struct ServicePair
{
    std::string service;
    std::string topic;
};

// The applications' pairs; the word processor's macro topic "Commands" only
// when asked, since the word processor's own stand-in serves that service too.
std::vector<ServicePair> SuiteServicePairs(bool withWordProcessor);
