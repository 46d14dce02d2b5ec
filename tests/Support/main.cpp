// Runs the tests. Each starts from the same seed, and fails if it logs an error outside a Log::Capture.
#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"

#include <gtest/gtest.h>

namespace {

class TestHygiene final : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override
    {
        Engine::Random::Seed(1);
        _errorsBefore = Engine::Log::ErrorCount();
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        EXPECT_EQ(Engine::Log::ErrorCount(), _errorsBefore) << "The test logged an error";
    }

    int _errorsBefore = 0;
};

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(new TestHygiene);
    Engine::Log::SetPrintLevel(Engine::Log::Level::Error);
    return RUN_ALL_TESTS();
}
