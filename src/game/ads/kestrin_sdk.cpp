/*
 * Turns typed C++ calls into named calls on the device's ad network. Each public method packs its
 * parameters into an argument list and goes through Call, which logs the label and forwards the
 * rest; CallBool and CallText also unpack the answer. initSdk comes first: SDKManager runs it on
 * waking and uses ShowAd, the readiness check and commonLog only after it succeeded. No state is
 * kept here.
 */
#include "game/ads/kestrin_sdk.h"

#include <variant>

#include "engine/core/log.h"
#include "game/infra/device.h"

namespace game {

// The labels are a trace of the calls, not trouble: they go to the log as information.
platform::AdNetwork::Result KestrinSDK::Call(const std::string& label, const std::string& method,
                                             const Arguments& arguments) {
    // initSdk passes an empty label because it writes its own log lines.
    if (!label.empty()) engine::Log::Info(label);
    return Device::AdNetwork().Call(method, arguments);
}

bool KestrinSDK::CallBool(const std::string& label, const std::string& method) {
    platform::AdNetwork::Result result = Call(label, method);
    // get_if returns null when the result holds another type, so an empty or text answer becomes
    // false instead of throwing.
    const bool* answer = std::get_if<bool>(&result);
    return answer && *answer;
}

std::string KestrinSDK::CallText(const std::string& label, const std::string& method,
                                 const Arguments& arguments) {
    platform::AdNetwork::Result result = Call(label, method, arguments);
    // Text follows the same rule: an answer of another type looks like a real empty one.
    const std::string* answer = std::get_if<std::string>(&result);
    return answer ? *answer : std::string();
}

// A failing call throws out of here, so the caller knows the SDK did not start.
void KestrinSDK::initSdk() {
    engine::Log::Info("initSdk()");
    engine::Log::Info("init ad");
    // The log lines around the two calls show how far start-up got: if "init ad curActivity" is
    // the last one, setHandleName failed.
    Call("", "init");
    engine::Log::Info("init ad curActivity");
    // This name must match the scene object with the SDKManager, since SDKManager finds the
    // receiver of each message by name. std::string makes the argument text instead of a char
    // pointer.
    Call("", "setHandleName", {std::string(kHandlerName)});
    engine::Log::Info("init ad setHandleName");
}

void KestrinSDK::ShowAd(int position) {
    // The position is joined to the label, so position 3 is logged as "showAd()3".
    Call("showAd()" + std::to_string(position), "showAd", {position});
}

bool KestrinSDK::checkVideoIsReadyToPlay() {
    return CallBool("checkVideoIsReadyToPlay()", "checkVideoIsReadyToPlay");
}

void KestrinSDK::commonLog(const std::string& logName, const std::string& paramsa) {
    Call("commonLog()", "commonLog", {logName, paramsa});
}

bool KestrinSDK::isNativeAdReady() {
    return CallBool("isNativeAdReady()", "isNativeAdReady");
}

void KestrinSDK::showNativeAd(const std::string& position, int x, int y, int width, int height) {
    Call("showNativeAd()" + position, "showNativeAd", {position, x, y, width, height});
}

void KestrinSDK::closeNativeAd() {
    Call("closeNative()", "closeNativeAd");
}

void KestrinSDK::closeBannerAd() {
    Call("closeBannerAd()", "closeBannerAd");
}

std::string KestrinSDK::getDeviceID() {
    return CallText("getDeviceID()", "getDeviceID");
}

std::string KestrinSDK::getMcc() {
    return CallText("getMcc()", "getMcc");
}

std::string KestrinSDK::getSHA() {
    // The label and the SDK's method differ in case: "getSha" is the name that is called.
    return CallText("getSHA()", "getSha");
}

std::string KestrinSDK::encodingString(const std::string& key, const std::string& content) {
    return CallText("encodingString()", "encodingString", {key, content});
}

void KestrinSDK::toast(const std::string& message) {
    Call("toast()", "toast", {message});
}

void KestrinSDK::loginFb() {
    Call("loginFb()", "loginFb");
}

void KestrinSDK::shar2Fb(const std::string& message, const std::string& imgStr) {
    Call("shar2Fb()", "shar2Fb", {message, imgStr});
}

void KestrinSDK::sendGameLoadCallBack() {
    Call("sendGameLoadCallBack()", "sendGameLoadCallBack");
}

void KestrinSDK::showExitDialog() {
    Call("showExitDialog()", "showExitDialog");
}

void KestrinSDK::newShowAd(int position, int level) {
    // Logged with the same label as ShowAd, so the label alone does not tell the two apart.
    Call("showAd()" + std::to_string(position), "newShowAd", {position, level});
}

void KestrinSDK::enterGameLevels(const std::string& carid, int level, int challengeTimes) {
    Call("enterGameLevels()", "enterGameLevels", {carid, level, challengeTimes});
}

void KestrinSDK::enter_Lever2() {
    Call("enter_Lever2()", "enter_Lever2");
}

void KestrinSDK::gotoGameLevels(const std::string& carId, int point, int n2o, int level) {
    // Search the log for this label, which differs from the method's name.
    Call("showLevelDialog()", "gotoGameLevels", {carId, point, n2o, level});
}

void KestrinSDK::quitGameLevels(const std::string& carId, int result, int level, int coinTimes,
                                int videoTimes, int challengeTimes) {
    // Five integers follow carId, so a swapped pair would still compile and reach the SDK in the
    // wrong order.
    Call("quitGameLevels()", "quitGameLevels", {carId, result, level, coinTimes, videoTimes, challengeTimes});
}

void KestrinSDK::getGoods(const std::string& name, int amount, int position, int level) {
    Call("showGetGoodsDialog()", "getGoods", {name, amount, position, level});
}

void KestrinSDK::consumeGoods(const std::string& name, int amount, int position, int level) {
    Call("showConsumeGoodsDialog()", "consumeGoods", {name, amount, position, level});
}

void KestrinSDK::consume(const std::string& car_id, int position, int level) {
    Call("consume()", "consume", {car_id, position, level});
}

void KestrinSDK::buttonClick(const std::string& name, int position) {
    Call("showButtonClickDialog()", "buttonClick", {name, position});
}

void KestrinSDK::userCar(const std::string& carInfo, int userLevel) {
    Call("showUserCarDialog()", "userCar", {carInfo, userLevel});
}

void KestrinSDK::userControl(int level, const std::string& gravite_percent,
                             const std::string& gesture_percent) {
    Call("showUserControlDialog()", "userControl", {level, gravite_percent, gesture_percent});
}

void KestrinSDK::userCarInfos(const std::string& infos) {
    Call("userCarInfos()", "userCarInfos", {infos});
}

}  // namespace game
