#pragma once

#include <string>

namespace PW {

/// Where the profiles' options are kept.
class iOptionsFileHandler {
public:
    virtual ~iOptionsFileHandler() = default;

    virtual void SaveOptions(int profileID, const std::string& dataString, bool showLog) = 0;
    /// Empty for a profile that does not exist.
    virtual std::string LoadOptions(int profileID, bool showLog) = 0;
    virtual void DeleteOptions(int profileID) = 0;
    virtual int GetActiveProfile() = 0;
    virtual void SetActiveProfile(int profileID) = 0;
    virtual bool DoesProfileExist(int profileID) = 0;
};

/// Keeps each profile under a key of the preference store.
class OptionsFileHandler_PrefStore : public iOptionsFileHandler {
public:
    static std::string GetPrefKeyName(int profileID);

    void SaveOptions(int profileID, const std::string& dataString, bool showLog) override;
    std::string LoadOptions(int profileID, bool showLog) override;
    void DeleteOptions(int profileID) override;
    int GetActiveProfile() override;
    void SetActiveProfile(int profileID) override;
    bool DoesProfileExist(int profileID) override;
};

}  // namespace PW
