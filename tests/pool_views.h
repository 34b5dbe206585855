// Every pool of both reset manifests, for the tests that walk them all, and the two resets
// in the order every stage switch runs them.
#pragma once
#include <cstdint>

#include "app/CommonObjects.h"
#include "app/StageObjects.h"
#include "headless_layer.h"

namespace {

template <class F>
void ForEachView(F f)
{
    for (auto manifest : {CommonObjects::Manifest(), StageObjects::Manifest()})
        for (const Pools::Group& g : manifest)
            for (const Pools::View& v : g.pools()) f(v);
}

inline void ResetBoth()
{
    CommonObjects::Reset();
    StageObjects::Reset();
}

inline void UseSeed(uint32_t seed)
{
    UseHeadlessLayer(seed);
}

}  // namespace
