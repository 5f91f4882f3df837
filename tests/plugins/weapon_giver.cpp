// WeaponGiver: a test plug-in that puts a weapon in the player's hand at start-up, the weapon
// hash given in WeaponGiver.ini, [Weapon] Hash= (default 0x1B06D571, a pistol).
#include "host.h"
#include "natives.h"

void PluginMain() {
    const Hash weapon = GetPrivateProfileIntA("Weapon", "Hash", 0x1B06D571, ".\\WeaponGiver.ini");
    SET_CURRENT_PED_WEAPON(PLAYER_PED_ID(), weapon, true);
    while (true) {
        scriptWait(1000);
    }
}
