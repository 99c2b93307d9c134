/*
 * Picks the keys of the outside services out of one settings row, with the ad units chosen by the
 * running system.
 */
#include "core/services/ServiceSettings.h"

#include <QOperatingSystemVersion>

#include "core/settings/SettingsFile.h"

namespace core {
namespace {

AdUnitIds ReadAdUnits(const DataRow& file) {
    // The system's name is the prefix of the key: on iOS the banner comes from
    // "iOSBannerAdUnitID". Every other system, a desktop too, reads the Android keys.
    const std::string system =
        QOperatingSystemVersion::currentType() == QOperatingSystemVersion::IOS ? "iOS" : "Android";
    return {.banner = file.Text(system + "BannerAdUnitID"),
            .interstitial = file.Text(system + "InterstitialAdUnitID"),
            .rewarded = file.Text(system + "RewardedAdUnitID")};
}

}  // namespace

ServiceSettings::ServiceSettings() : ServiceSettings(ReadSettingsFile("services.json")) {}

ServiceSettings::ServiceSettings(const DataRow& file)
    : mediationSdkKey(file.Text("mediationSdkKey")),
      adUnits(ReadAdUnits(file)),
      offerwallPlacement(file.Text("offerwall_key")),
      pushApplicationCode(file.Text("pushApplicationCode")),
      pushSenderNumber(file.Text("pushSenderNumber")) {}

}  // namespace core
