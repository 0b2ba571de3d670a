#pragma once
// ICloudManager: the cloud key/value store facade; a stand-in that keeps nothing. Nothing calls it.

#include <string>

namespace Keshgame {

class ICloudManager {
public:
    static void InitICloud(const std::string& /*objectName*/, const std::string& /*changeHandlerName*/) {}
    static void SaveDataToICloud(const std::string& /*key*/, const std::string& /*value*/) {}
    static void DeleteDataFromICloud(const std::string& /*key*/) {}
    static bool HasDataFromICloud(const std::string& /*key*/) { return false; }
    static std::string GetDataFromICloud(const std::string& /*key*/, const std::string& /*defaultValue*/) { return ""; }
    static bool IcloudAllowd() { return false; }
};

}  // namespace Keshgame
