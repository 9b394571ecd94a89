#pragma once
// A Spanish catalogue written by the test itself, loaded the way the game
// loads its own (a "es" folder, the only language).
#include <support/test_support.hpp>

#include <auralith/i18n.hpp>

#include <gtest/gtest.h>

#include <string>

namespace naipora::testing {

class CatalogueTest : public ::testing::Test {
protected:
    auralith::I18n load(const std::string& ftl) {
        dir_.write("es/textos.ftl", ftl);
        return auralith::I18n::load(dir_.path(), "es");
    }

private:
    auralith::testing::TempDir dir_{"naipora-text"};
};

}  // namespace naipora::testing
