/*
 * Checks the prefab and image readers, their caches, and the general asset reader that loads
 * resources and bundles through coroutines. A reader registers under its key in a static
 * dictionary and, if the key is free, gets a pool that caches what it loads up to its limit. Most
 * requests finish on a later frame, so the tests make a request, let a few frames pass and then
 * look at the parent, the graphic or the result slot. Load counts and error lines tell a cached
 * answer from a fresh lookup.
 */
#include "engine/core/EngineAccess.h"
#include "framework/core/assets/AssetReader.h"

#include <string>

#include "engine/render/Texture2D.h"
#include "engine/scene/Application.h"
#include "framework/core/assets/ImageReaderController.h"
#include "framework/core/assets/PrefabReaderController.h"
#include "tests/support/EngineFixture.h"

namespace {

using namespace kesh;

class AssetReaderTest : public test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The dictionaries are static. A key still held from an earlier test would keep this
        // test's readers from registering.
        PrefabReaderController::readerDict().clear();
        ImageReaderController::readerDic().clear();
        // Both templates have a position and scale of their own, so a test can tell a placement
        // that was reset from one that was kept.
        for (const char* name : {"A", "B"})
            WriteContent(std::string("Resources/Prefabs/Rooms/") + name + ".json",
                         std::string(R"({"root": {"name": ")") + name + R"(", "transform": {"position": [5, 6, 0], "scale": [2, 2, 2]}}})");
        // Eleven pictures are one more than the image readers' limit of ten. The width identifies
        // each one: p0 is 8 wide, p3 is 11 and p10 is 18.
        for (int i = 0; i < 11; ++i) WritePicture("Images/DiaryB/p" + std::to_string(i), 8 + i, 4);
        parent = GameObject::Create("Parent")->transform();
    }
    void TearDown() override {
        PrefabReaderController::readerDict().clear();
        ImageReaderController::readerDic().clear();
        EngineTest::TearDown();
    }
    void WritePicture(const std::string& path, int width, int height) {
        WriteContent("Resources/" + path + ".png", Texture2D(width, height).EncodeToPNG());
    }
    // Sets key and limit while the object is inactive, so the reader does not wake up or start
    // with its default values. The returned reader has been through its start, but it has a pool
    // only if its key was free.
    PrefabReaderController* MakePrefabReader(const std::string& key, int max = 1) {
        GameObject* go = GameObject::Create("Reader " + key);
        go->SetActive(false);
        auto* reader = go->AddComponent<PrefabReaderController>();
        reader->key = key;
        reader->max = max;
        go->SetActive(true);
        Step();  // registers on start
        return reader;
    }
    // Works like the prefab helper; the extra name becomes part of the folder but not of the key
    // the reader registers under.
    ImageReaderController* MakeImageReader(const std::string& key, const std::string& extra, int max = 10) {
        GameObject* go = GameObject::Create("Images " + key);
        go->SetActive(false);
        auto* reader = go->AddComponent<ImageReaderController>();
        reader->key = key;
        reader->extraName = extra;
        reader->max = max;
        go->SetActive(true);
        Step();
        return reader;
    }
    template <class G>
    G* MakeGraphic() {
        return GameObject::Create("Graphic", nullptr, true)->AddComponent<G>();
    }
    // Lets pending loads finish and deliver their result, since a request does not complete in the
    // frame that makes it.
    void Settle() { Step(3); }

    Transform* parent = nullptr;
};

TEST_F(AssetReaderTest, PathsJoinFolderKeyAndFile) {
    // The extra name follows the key without a separator: Diary and B give the folder DiaryB.
    EXPECT_EQ(MakeImageReader("Diary", "B")->ImagePath("p1"), "Images/DiaryB/p1");
    EXPECT_EQ(MakeImageReader("Props", "")->ImagePath("lamp"), "Images/Props/lamp");
    EXPECT_EQ(MakePrefabReader("DiaryPhone")->PrefabPath("Diary_3"), "Prefabs/DiaryPhone/Diary_3");
}

TEST_F(AssetReaderTest, TemplateCacheEvictsInInsertionOrder) {
    struct Case {
        int max;
        int loadsOfA;
    };
    // With room for one, B pushes A out, the collection frees A and the last request loads it a
    // second time. With room for two, A is still cached and its count stays at one.
    for (Case c : {Case{1, 2}, Case{2, 1}}) {
        SCOPED_TRACE(c.max);
        PrefabReaderController::readerDict().clear();
        // Forgets what the previous pass loaded; otherwise A could be served from memory and the
        // count would not start from a real load.
        EngineAccess::Clear<Resources>();
        Resources::ResetCounters();
        auto* reader = MakePrefabReader("Rooms", c.max);
        for (const char* name : {"A", "B"}) {
            reader->SetPrefab(name, parent);
            Settle();
        }
        AssetReader::Collect();  // frees what no cache holds any more
        reader->SetPrefab("A", parent);
        Settle();
        EXPECT_EQ(Resources::LoadCount("Prefabs/Rooms/A"), c.loadsOfA);
        EXPECT_EQ(static_cast<int>(reader->readerPool->CacheList().size()), c.max);
        // The destroyed reader needs a frame to go away before the next pass registers the same
        // key.
        Destroy(reader->gameObject());
        Step();
    }
}

TEST_F(AssetReaderTest, PlacedTemplatesSitAtTheParentsOriginWhileInstancesKeepTheirPlacement) {
    auto* reader = MakePrefabReader("Rooms");
    reader->SetPrefab("A", parent);
    EXPECT_EQ(parent->childCount(), 0);  // the load finishes on a later frame
    Settle();
    ASSERT_EQ(parent->childCount(), 1);
    Transform* placed = parent->GetChild(0);
    EXPECT_EQ(placed->localPosition(), (Vector3{0, 0, 0}));
    EXPECT_EQ(placed->localScale(), (Vector3{1, 1, 1}));

    // Unlike SetPrefab, this returns its copy in the same call and leaves the template's own
    // position and scale as they are.
    GameObject* instance = reader->GetPrefabInstance("A", parent);
    ASSERT_NE(instance, nullptr);
    EXPECT_EQ(instance->transform()->localPosition(), (Vector3{5, 6, 0}));
    EXPECT_EQ(instance->transform()->localScale(), (Vector3{2, 2, 2}));
    // Without a parent the object is returned at once and stays at the top of the scene.
    EXPECT_EQ(reader->SetPrefab("B")->transform()->parent(), nullptr);
}

TEST_F(AssetReaderTest, MissingTemplatePlacesNothing) {
    auto* reader = MakePrefabReader("Rooms");
    EXPECT_EQ(reader->GetPrefabInstance("Nope", parent), nullptr);
    reader->SetPrefab("Nope", parent);
    Settle();
    EXPECT_EQ(parent->childCount(), 0);
    // One line comes from the direct instance request and one from the delayed placement; a miss
    // is reported on both paths.
    EXPECT_EQ(log.Count(LogType::Error, "读取资源不存在：Prefabs/Rooms/Nope"), 2);
}

TEST_F(AssetReaderTest, AReaderRegistersOnDemandBeforeItsStartAndOnlyOnce) {
    GameObject* go = GameObject::Create("Early");
    go->SetActive(false);
    auto* early = go->AddComponent<PrefabReaderController>();
    early->key = "Rooms";
    go->SetActive(true);  // awake, not yet started
    // Waking up alone does not register a reader. That happens on start or through an explicit
    // call, whichever comes first.
    ASSERT_EQ(PrefabReaderController::GetPrefabController("Rooms"), nullptr);
    early->Register();
    EXPECT_EQ(PrefabReaderController::GetPrefabController("Rooms"), early);
    ResourceReaderPrefabPool* pool = early->readerPool.get();
    ASSERT_NE(pool, nullptr);
    EXPECT_NE(early->GetPrefabInstance("A", parent), nullptr) << "usable before its first frame";
    Step();  // its start registers again: the same reader, the same pool
    EXPECT_EQ(early->readerPool.get(), pool);
    // The helper has already run this reader's start, so the explicit call is its second refused
    // attempt. It neither takes the key over nor creates a pool.
    auto* late = MakePrefabReader("Rooms");
    late->Register();
    EXPECT_EQ(PrefabReaderController::GetPrefabController("Rooms"), early) << "the first live reader keeps its key";
    EXPECT_EQ(late->readerPool, nullptr);
}

TEST_F(AssetReaderTest, SecondReaderWithATakenKeyIsIgnoredUntilTheFirstIsGone) {
    auto* first = MakePrefabReader("Rooms");
    auto* second = MakePrefabReader("Rooms");
    EXPECT_EQ(PrefabReaderController::GetPrefabController("Rooms"), first);
    EXPECT_EQ(second->readerPool, nullptr);
    EXPECT_EQ(PrefabReaderController::GetPrefabController("Unknown"), nullptr);

    Destroy(first->gameObject());
    Step();
    // The refused second reader is still alive, yet it does not move up when the key becomes free;
    // a reader that registers afterwards gets it.
    EXPECT_EQ(PrefabReaderController::GetPrefabController("Rooms"), nullptr);
    auto* third = MakePrefabReader("Rooms");
    EXPECT_EQ(PrefabReaderController::GetPrefabController("Rooms"), third);

    auto* images = MakeImageReader("Diary", "B");
    // Only the key counts for registration, so a different extra name does not make room for a
    // second Diary reader.
    MakeImageReader("Diary", "C");
    EXPECT_EQ(ImageReaderController::GetImageController("Diary"), images);
}

TEST_F(AssetReaderTest, ImageCacheOfTenDropsTheFirstOfElevenPictures) {
    auto* reader = MakeImageReader("Diary", "B");
    auto* image = MakeGraphic<Image>();
    for (int i = 0; i < 11; ++i) {
        reader->SetImage("p" + std::to_string(i), image);
        Settle();
    }
    // This is a reference to the live list, so the checks further down see the entry that is added
    // after the reload.
    const auto& list = reader->readerPool->CacheList();
    ASSERT_EQ(list.size(), 10u);
    // Adding p10 exceeded the limit of ten and removed the oldest entry, p0, which leaves p1 in
    // front.
    EXPECT_EQ(list.front().filePath, "Images/DiaryB/p1");
    ASSERT_NE(image->sprite, nullptr);
    // p10 was requested last and is 8 + 10 = 18 wide.
    EXPECT_EQ(image->sprite->rect.width, 18);
    EXPECT_TRUE(image->enabled());

    image->sprite = nullptr;
    // p0 is no longer cached or shown, so the collection can free it and the next request has to
    // load it again.
    AssetReader::Collect();
    reader->SetImage("p0", image);
    Settle();
    EXPECT_EQ(Resources::LoadCount("Images/DiaryB/p0"), 2);
    EXPECT_EQ(list.back().filePath, "Images/DiaryB/p0");
    EXPECT_EQ(image->rectTransform()->sizeDelta, (Vector2{8, 4}));  // native size
    EXPECT_EQ(log.Count(LogType::Error, ""), 0) << log.Joined();
}

TEST_F(AssetReaderTest, MissingSpriteShowsOneCachedStandBy) {
    auto* reader = MakeImageReader("Diary", "B");
    auto* image = MakeGraphic<Image>();
    reader->SetImage("gone", image);
    Settle();
    ASSERT_NE(image->sprite, nullptr);
    Sprite* standBy = image->sprite.get();
    // The stand-by sprite covers a 100 by 100 area, starting half a pixel in, of a texture that is
    // 200 wide.
    EXPECT_EQ(standBy->rect.width, 100);
    EXPECT_EQ(standBy->rect.height, 100);
    EXPECT_EQ(standBy->rect.x, 0.5f);
    EXPECT_EQ(standBy->texture->width(), 200);
    EXPECT_TRUE(image->enabled());

    auto* other = MakeGraphic<Image>();
    reader->SetImage("gone", other);
    Settle();
    // The second graphic gets the very same sprite from the cache, which is why the missing path
    // is logged once and fills one entry.
    EXPECT_EQ(other->sprite.get(), standBy);
    EXPECT_EQ(log.Count(LogType::Error, "读取资源不存在：Images/DiaryB/gone"), 1);
    EXPECT_EQ(reader->readerPool->CacheList().size(), 1u);
}

TEST_F(AssetReaderTest, StandBySpriteStaysShownAfterItsEntryIsEvicted) {
    // With a limit of one, the next picture is enough to evict the stand-by sprite.
    auto* reader = MakeImageReader("Diary", "B", 1);
    auto* image = MakeGraphic<Image>();
    reader->SetImage("gone", image);
    Settle();
    ASSERT_NE(image->sprite, nullptr);
    Sprite* standBy = image->sprite.get();
    auto* next = MakeGraphic<Image>();
    reader->SetImage("p1", next);  // evicts the stand-by sprite's entry
    Settle();
    ASSERT_EQ(reader->readerPool->CacheList().size(), 1u);
    // The sprite was made by the cache and is still in use, so eviction must not destroy it or its
    // texture while a graphic shows it.
    EXPECT_EQ(image->sprite.get(), standBy);
    EXPECT_EQ(image->sprite->texture->width(), 200);
    // Once nothing shows it, it goes.
    image->sprite = nullptr;
    standBy = nullptr;
    // An evicted sprite that is still shown counts as retired. Clearing the last graphic that
    // shows it brings the count back to zero.
    EXPECT_EQ(ResourceReaderCache::RetiredCount(), 0u);

    // A reader destroyed with its cache leaves a shown stand-by sprite in place too.
    reader->SetImage("lost", image);
    Settle();
    ASSERT_NE(image->sprite, nullptr);
    // The reader's pool goes with it, so the shown sprite has to be kept alive outside the pool.
    Destroy(reader->gameObject());
    Step();
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(image->sprite->rect.width, 100);
    image->sprite = nullptr;
    EXPECT_EQ(ResourceReaderCache::RetiredCount(), 0u);
}

TEST_F(AssetReaderTest, MissingTextureDisablesTheRawImageAndIsLookedForEveryTime) {
    auto* reader = MakeImageReader("Diary", "B");
    auto* raw = MakeGraphic<RawImage>();
    reader->SetImage("p2", raw);
    Settle();
    ASSERT_NE(raw->texture, nullptr);
    EXPECT_TRUE(raw->enabled());
    // Asking twice shows that a texture miss is not answered from the cache, unlike a sprite miss:
    // each request searches and logs again.
    for (int i = 0; i < 2; ++i) {
        reader->SetImage("gone", raw);
        Settle();
    }
    // A raw image gets no stand-by picture. It loses the texture it showed before and is switched
    // off.
    EXPECT_EQ(raw->texture, nullptr);
    EXPECT_FALSE(raw->enabled());
    EXPECT_EQ(log.Count(LogType::Error, "读取资源不存在：Images/DiaryB/gone"), 2);
    EXPECT_EQ(reader->readerPool->CacheList().size(), 3u);  // each miss appends its own entry
}

TEST_F(AssetReaderTest, ResourceLoadFamilyJoinsItsFolders) {
    AssetReader* reader = AssetReader::instance();
    // These two fields supply the folders that the shorter overloads below leave out.
    reader->resouPath = "Images";
    reader->folderName = "DiaryB";
    // A coroutine cannot return its asset to the caller, so it writes it into element 0 of a
    // shared slot, which stays null until then and also after a failed load.
    auto bySlot = MakeAssetSlot<Texture2D>();
    // The three calls name ever more of the path: the file alone, then folder and file below
    // resouPath, then the whole folder and file.
    reader->StartCoroutine(reader->ReadAssetWithRerousesLoadWithFileName<Texture2D>("p3", bySlot));
    auto byFolder = MakeAssetSlot<Texture2D>();
    reader->StartCoroutine(reader->ReadAssetWithRerousesLoadWithFileName<Texture2D>("DiaryB", "p4", byFolder));
    auto missing = MakeAssetSlot<Texture2D>();
    reader->StartCoroutine(reader->ReadAssetWithRerousesLoad<Texture2D>("Images", "nothing", missing));
    Settle();
    ASSERT_NE((*bySlot)[0], nullptr);
    // The widths prove which file was read: p3 is 8 + 3 = 11 wide and p4 is 12.
    EXPECT_EQ((*bySlot)[0]->width(), 11);
    ASSERT_NE((*byFolder)[0], nullptr);
    EXPECT_EQ((*byFolder)[0]->width(), 12);
    EXPECT_EQ((*missing)[0], nullptr);
}

TEST_F(AssetReaderTest, BundlesAreFoldersOfContentUnderTheDataFolder) {
    // Bundles are read from the project's own content here, not from the files the fixture wrote.
    UseContent(test::SourceDir() / "content");
    Transform* holder = GameObject::Create("Holder")->transform();
    AssetReader* reader = AssetReader::instance();
    EXPECT_EQ(reader->DirectoryPath(), Application::dataPath() + "/StreamingAssets/Data");
    auto byName = MakeAssetSlot<AssetBundle>();
    reader->StartCoroutine(reader->ReadAssetWithFileName("sample_bundle", byName));
    EXPECT_EQ((*byName)[0], nullptr) << "opened on a later frame";
    auto byRoot = MakeAssetSlot<AssetBundle>();
    // Names the same folder through its full root, so it must end in the same bundle object as the
    // request by name.
    reader->StartCoroutine(reader->ReadAssetFromPath(reader->DirectoryPath(), "sample_bundle", byRoot));
    auto missing = MakeAssetSlot<AssetBundle>();
    reader->StartCoroutine(reader->ReadAssetWithFileName("no_such_bundle", missing));
    Settle();
    ASSERT_NE((*byName)[0], nullptr);
    EXPECT_EQ((*byRoot)[0], (*byName)[0]) << "one bundle per folder";
    EXPECT_EQ((*missing)[0], nullptr);

    AssetBundle* bundle = (*byName)[0].get();
    EXPECT_EQ(bundle->GetAllAssetNames(), (std::vector<std::string>{"Prefabs/Card"}));
    EXPECT_TRUE(bundle->Contains("Prefabs/Card"));
    auto* card = bundle->LoadAsset<GameObject>("Prefabs/Card");
    ASSERT_NE(card, nullptr);
    EXPECT_EQ(card->name, "Card");
    // Loading an asset again returns the same template, not a further copy.
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Prefabs/Card"), card);
    EXPECT_EQ(bundle->LoadAsset<GameObject>("Prefabs/None"), nullptr);
    GameObject* placed = Instantiate(card, holder);
    ASSERT_NE(placed, nullptr);
    EXPECT_EQ(placed->transform()->childCount(), 1);

    // A raw pointer could not show that the template was destroyed; this reference turns empty
    // when it is.
    Ptr<GameObject> cardRef(card);
    // Unloading with true destroys the bundle and the templates loaded from it, so the slot and
    // the reference turn empty, while the copy placed under the holder stays.
    bundle->Unload(true);
    EXPECT_FALSE((*byName)[0]);
    EXPECT_FALSE(cardRef);
    EXPECT_TRUE(AssetBundle::GetAllLoadedAssetBundles().empty());
    EXPECT_NE(GameObject::Find("Holder/Card(Clone)"), nullptr) << "copies are the scene's";
}

}  // namespace
