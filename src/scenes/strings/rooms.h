/*
 * Words the room browser: finding, opening and joining a room, the form for a new one, and the
 * messages for waiting, a wrong password and an edition without online play.
 */
#pragma once

#include "scenes/strings/common.h"

namespace quibbet::scenes::strings {

constexpr Translated kNewRoom{"New Room", "创建房间", "Создать", "Yeni Oda"};
constexpr Translated kQuickJoin{"Quick Join", "快速加入", "Быстрый вход", "Hızlı Katıl"};
constexpr Translated kRefresh{"Refresh", "刷新", "Обновить", "Yenile"};
constexpr Translated kHost{"Host", "开房", "Открыть", "Oda Kur"};
constexpr Translated kJoin{"Join", "加入", "Войти", "Katıl"};
constexpr Translated kSearching{"Looking for rooms…", "正在寻找房间…", "Ищем комнаты…", "Odalar aranıyor…"};
constexpr Translated kConnecting{"Connecting…", "连接中…", "Подключение…", "Bağlanıyor…"};
// Explains why there are no rooms and points to the offline game instead, so that the player is
// not left with a bare empty list.
constexpr Translated kNoRoomService{
    "This edition has no online rooms. The puppets are always ready for an offline game.",
    "此版本没有在线房间。木偶们随时奉陪离线对局。",
    "В этом издании нет сетевых комнат. Зато куклы всегда готовы сыграть без сети.",
    "Bu sürümde çevrimiçi oda yok. Kuklalar çevrimdışı bir oyuna her zaman hazır."};
constexpr Translated kRoomName{"Room name", "房间名", "Название", "Oda adı"};
constexpr Translated kSeats{"Seats", "人数", "Мест", "Kişi"};
constexpr Translated kAccess{"Access", "权限", "Доступ", "Erişim"};
constexpr Translated kPublic{"Public", "公开", "Открытый", "Açık"};
// The Russian text says "by password": a private room is one that asks for kPassword, while a
// public one is open to all.
constexpr Translated kPrivate{"Private", "私密", "По паролю", "Özel"};
constexpr Translated kPassword{"Password", "密码", "Пароль", "Parola"};
constexpr Translated kWrongPassword{"That is not the password.", "密码不正确。", "Неверный пароль.",
                                    "Parola yanlış."};

}  // namespace quibbet::scenes::strings
