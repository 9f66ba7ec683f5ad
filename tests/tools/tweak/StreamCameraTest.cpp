/*
 * Checks the byte form of picture buckets, how a viewer paints those it receives, and how the
 * serving side opens and closes its port. The painting tests use a plain TcpServer as the sender,
 * so they can also deliver bytes that no proper bucket would give. Each send waits for the
 * viewer's receive count to rise and then steps once more before anything is checked. The order of
 * buckets matters: the first of a new size only sets the size, and later ones paint.
 */
#include <gtest/gtest.h>

#include <limits>

#include "engine/render/Texture.hpp"
#include "engine/scene/SceneObject.hpp"
#include "engine/scene/World.hpp"
#include "support/Eventually.hpp"
#include "support/WorldFixture.hpp"
#include "tools/net/TcpClientConnection.hpp"
#include "tools/net/TcpServer.hpp"
#include "tools/tweak/StreamCamera.hpp"

namespace Tarnwick {
namespace {

using Bucket = StreamCameraServer::Bucket;

Bucket bucket(std::int32_t start, std::int32_t w, std::int32_t h, std::vector<engine::Color32> pixels) {
    Bucket b;
    b.startIndex = start, b.width = w, b.height = h, b.pixels = std::move(pixels);
    return b;
}

TEST(StreamBucket, WireFormCarriesColoursWithoutAlpha) {
    Bucket sent = bucket(-3, 640, 480, {{1, 2, 3, 255}, {4, 5, 6, 7}});
    std::vector<std::uint8_t> bytes = sent.ToBytes();
    // Three 32-bit numbers make 12 bytes, and two pixels of three bytes each add 6.
    ASSERT_EQ(bytes.size(), 18u);
    EXPECT_EQ(bytes[0], 0xfd);  // little-endian -3
    bytes.push_back(9);         // a stray byte past the last whole pixel
    bytes.push_back(9);
    // With the stray bytes there are 20: after the 12 of the header, 8 remain, which hold two
    // whole pixels and a rest of two bytes that is dropped.
    auto back = Bucket::FromBytes(bytes);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->startIndex, -3);
    EXPECT_EQ(back->width, 640);
    ASSERT_EQ(back->pixels.size(), 2u);
    EXPECT_EQ(back->pixels[1], (engine::Color32{4, 5, 6, 0}));
    // Twelve bytes are a whole header with no pixels, which is valid; eleven cannot hold the
    // header and give no bucket.
    EXPECT_TRUE(Bucket::FromBytes(std::vector<std::uint8_t>(12, 0))->pixels.empty());
    EXPECT_FALSE(Bucket::FromBytes(std::vector<std::uint8_t>(11, 0)));
}

class StreamCamera : public testing_support::WorldFixture {
protected:
    void SetUp() override {
        // The server starts first so that its port is known, and the client gets that port before
        // its first step, in which it connects.
        server.Start();
        client = &world().createObject("Viewer").addComponent<StreamCameraClient>();
        client->port = server.Port();
        step();  // starts, and connects
        // Waits until the server counts the viewer, so that the first Send has someone to go to.
        ASSERT_TRUE(until([&] { return server.NumClients() == 1; }));
    }
    bool until(const std::function<bool()>& condition) {
        return testing_support::eventually(condition, testing_support::patience, [&] { step(); });
    }
    void send(const Bucket& b) {
        // The count is read before sending; read afterwards, it might already include this bucket
        // and the wait would never end well.
        const int before = client->receiveCount();
        server.Send(b.ToBytes());
        ASSERT_TRUE(until([&] { return client->receiveCount() > before; }));
        step();
    }
    void sendBytes(std::vector<std::uint8_t> bytes) {
        const int before = client->receiveCount();
        server.Send(bytes);
        ASSERT_TRUE(until([&] { return client->receiveCount() > before; }));
        step();
    }

    TcpServer server{0};
    StreamCameraClient* client = nullptr;
};

TEST_F(StreamCamera, ABucketOfTheCurrentSizeIsPainted) {
    send(bucket(0, 2, 2, {}));  // the first of a size only sets the size
    EXPECT_TRUE(client->hasError());
    EXPECT_EQ(client->target()->width(), 1);

    // Pixels run from index 3 on: one fits, one falls off the end.
    send(bucket(3, 2, 2, {{200, 100, 50, 255}, {9, 9, 9, 9}}));
    EXPECT_FALSE(client->hasError());
    ASSERT_EQ(client->target()->width(), 2);
    EXPECT_EQ(client->target()->image().rgba[3 * 4 + 0], 200);
    EXPECT_EQ(client->target()->image().rgba[3 * 4 + 3], 0) << "alpha does not travel";
}

TEST_F(StreamCamera, BadBucketsAreReportedAndChangeNothing) {
    send(bucket(0, 2, 2, {}));
    // Leaves a painted pixel of value 1 at index 0, which the checks below use to see that nothing
    // overwrote it.
    send(bucket(0, 2, 2, {{1, 1, 1, 0}}));
    ASSERT_FALSE(client->hasError());

    const int side = engine::Texture::largestSide;
    // The last case has 2147483647 * 3 = 6442450941 pixels, more than 32 bits can hold, so the
    // size has to be refused before such a product is relied on.
    const std::vector<std::pair<const char*, std::vector<std::uint8_t>>> cases = {
        {"short", {1, 2, 3, 4, 5}},
        {"no width", bucket(0, 0, 2, {}).ToBytes()},
        {"negative height", bucket(0, 2, -1, {}).ToBytes()},
        {"wider than a texture", bucket(0, side + 1, 1, {}).ToBytes()},
        {"a size whose area overflows", bucket(0, std::numeric_limits<std::int32_t>::max(), 3, {}).ToBytes()},
    };
    for (const auto& [name, bytes] : cases) {
        sendBytes(bytes);
        EXPECT_TRUE(client->hasError()) << name;
        EXPECT_FALSE(client->err().empty()) << name;
        // The size must survive a bad bucket: if it changed, the next good bucket would only set
        // it back and paint nothing.
        EXPECT_EQ(client->targetWidth(), 2) << name;
        EXPECT_EQ(client->targetHeight(), 2) << name;
    }
    // A start index near the top of the range does not wrap round into the picture.
    send(bucket(std::numeric_limits<std::int32_t>::max(), 2, 2, {{7, 7, 7, 0}, {7, 7, 7, 0}}));
    EXPECT_EQ(client->target()->image().rgba[0], 1);
    send(bucket(1, 2, 2, {{5, 5, 5, 0}}));
    EXPECT_FALSE(client->hasError()) << "good buckets still paint after bad ones";
    EXPECT_EQ(client->target()->image().rgba[4], 5);
}

class StreamCameraServing : public testing_support::WorldFixture {};

TEST_F(StreamCameraServing, AcceptsViewersUntilStopped) {
    auto& serving = world().createObject("Server").addComponent<StreamCameraServer>();
    serving.port = 0;
    step();
    ASSERT_NE(serving.listeningPort(), 0);
    TcpClientConnection viewer("127.0.0.1", serving.listeningPort(), false);
    viewer.Start();
    // No world step is passed here, so the connection has to come about without the serving world
    // advancing.
    EXPECT_TRUE(testing_support::eventually([&] { return viewer.IsConnected(); }));
    serving.setEnabled(false);
    // Checked without a step in between: disabling the component closes the port at once.
    EXPECT_EQ(serving.listeningPort(), 0);
}

}  // namespace
}  // namespace Tarnwick
