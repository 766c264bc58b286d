#pragma once
// The image transition styles by name: 38 keys (compared without regard to
// case), each made with the two integers that cutting styles take as their
// columns and rows. Built at first use.
#include <cstdint>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/num/meta_factory.h"
#include "engine/vfx/fade/fade.h"

namespace vfx {

class FadeFactory {
public:
    using Creator = Fade* (*)(int32_t columns, int32_t rows);

    static FadeFactory& Get();

    // Null for a key no style has.
    std::unique_ptr<Fade> Create(const std::string& key, int32_t columns, int32_t rows) const;
    // Each style with equal chance, drawn from the C library's generator.
    std::unique_ptr<Fade> CreateRandom(int32_t columns, int32_t rows) const;
    // A random style for an empty name or "random" (any case), else the
    // named one; null for a name no style has.
    std::unique_ptr<Fade> CreateNamedOrRandom(const std::string& name, int32_t columns, int32_t rows) const;
    size_t Count() const { return order_.size(); }

private:
    using Factory = num::MetaFactory2<Fade, int32_t, int32_t>;

    FadeFactory();

    Factory factory_;
    std::vector<const Factory::MetaData*> order_; // registration order
};

} // namespace vfx
